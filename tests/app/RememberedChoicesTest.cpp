// What the player chose is there again at the next start: word source,
// level, start stage, name, sound, zoom, kind marks, the status line and
// the window's place; a word list
// the game refuses is not remembered as a choice of random strings; a
// settings file of garbage starts the game on its defaults.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "app/Preferences.h"
#include "qt/WidgetZoom.h"

namespace corvane {
namespace {

// Plays in a folder of its own, as the game writes score.dat on closing.
class RememberedChoicesTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so startDirectory_ already holds the directory
  // from before the change, and the destructor can go back to it.
  RememberedChoicesTest() { QDir::setCurrent(folder_.path()); }
  ~RememberedChoicesTest() override {
    QDir::setCurrent(startDirectory_);
    // Zoom 2 chosen in a test changes the application's font; setting it back to 1 keeps the next
    // test from starting zoomed.
    zoomApplicationFont(1);
  }

  // The word list is written as 01.txt in the temporary folder, which the constructor made the
  // current directory.
  void writeWordList(const QByteArray& words) {
    QFile file(folder_.filePath("01.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(words);
  }

 private:
  QTemporaryDir folder_;
  const QString startDirectory_ = QDir::currentPath();
};

TEST_F(RememberedChoicesTest, ComeBackAtTheNextStart) {
  {
    MainWindow window;
    MainMenu& menu = window.game().menu;
    // Each activate toggles its item. Sound, kind marks and the status line start checked and pace
    // against best starts unchecked, so after the restart the first three read false and the last
    // reads true.
    menu.randomWords.activate();
    menu.qel.activate();
    menu.sound.activate();
    menu.zoomItem(2).activate();
    menu.kindMarks.activate();
    menu.statusLine.activate();
    menu.paceAgainstBest.activate();
    window.game().stageSelection.select(3);
    window.game().state.playerName = "Ярослава";
    EXPECT_TRUE(window.close());
  }
  // A fresh window reads back what the closed one left behind.
  MainWindow window;
  Game& game = window.game();
  EXPECT_TRUE(game.menu.randomWords.checked());
  EXPECT_TRUE(game.settings.randomStrings());
  EXPECT_EQ(game.settings.level, Level::Qel);
  EXPECT_TRUE(game.menu.qel.checked());
  EXPECT_FALSE(game.menu.sound.checked());
  EXPECT_FALSE(window.sounds().isEnabled());
  EXPECT_EQ(game.stageSelection.selected(), 3);
  EXPECT_EQ(game.state.currentStage, 9) << "the third choice starts at stage 9";
  EXPECT_EQ(game.state.playerName, "Ярослава");
  EXPECT_TRUE(game.menu.zoomItem(2).checked());
  EXPECT_EQ(window.playArea().zoom(), 2);
  EXPECT_FALSE(game.menu.kindMarks.checked());
  EXPECT_FALSE(game.menu.statusLine.checked());
  EXPECT_TRUE(game.menu.paceAgainstBest.checked());
  // 792 x 554 is the client area without the 22-pixel status line; at zoom 2 that is 1584 x 1108.
  EXPECT_EQ(window.centralWidget()->size(), QSize(1584, 1108)) << "zoom 2 without the status line";
}

TEST_F(RememberedChoicesTest, TheWindowThatFitsComesBackWhereItWas) {
  const QRect place(300, 200, 1100, 700);
  {
    MainWindow window;
    window.showAtStart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // showAtStart may not leave the window normal, and a maximised window would not take the
    // geometry set next.
    window.showNormal();
    window.setGeometry(place);
    // The wait lets the new geometry take effect before the window closes.
    QTest::qWait(20);
    EXPECT_TRUE(window.close());
  }
  MainWindow window;
  window.showAtStart();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(window.isMaximized());
  EXPECT_EQ(window.geometry(), place);
}

TEST_F(RememberedChoicesTest, ARefusedWordListIsNotRememberedAsRandomStrings) {
  // An empty list is one the game refuses.
  writeWordList("");
  {
    MainWindow window;
    ASSERT_TRUE(window.game().settings.randomStrings()) << "start-up refuses the empty list";
    // The player's own choice of level, made while the list is refused; the wait lets queued
    // events run before closing.
    window.game().menu.meniac.activate();
    QTest::qWait(10);
    EXPECT_TRUE(window.close());
  }
  // The fallback to random strings at start-up is not stored: the word origin stays List, and the
  // level still follows the player's choice.
  EXPECT_EQ(Preferences().wordOrigin(), WordOrigin::List);
  EXPECT_EQ(Preferences().level(), Level::Meniac);
}

TEST_F(RememberedChoicesTest, AFileOfGarbageStartsOnTheDefaults) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QEL";
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile garbage(folder + "/corvane.conf");
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  // The bytes mix invalid characters, a stray NUL and broken section headers.
  const char bytes[] = "\xff\xfe[words]\nsource=\x01random\nlevel=qel\x00[view\nzoom=3\n[[sound\non=false";
  // The length is given explicitly, so the embedded NUL is written while the array's final
  // terminator is left out.
  garbage.write(bytes, sizeof bytes - 1);
  garbage.close();

  MainWindow window;
  Game& game = window.game();
  // Every item shows its default, as if no settings file existed.
  EXPECT_TRUE(game.menu.autoWords.checked());
  EXPECT_EQ(game.settings.level, Level::Professional);
  EXPECT_TRUE(game.menu.fitToWindow.checked());
  EXPECT_TRUE(game.menu.sound.checked());
  EXPECT_TRUE(game.menu.kindMarks.checked());
  EXPECT_TRUE(game.menu.statusLine.checked());
  EXPECT_FALSE(game.menu.paceAgainstBest.checked());
  EXPECT_EQ(game.stageSelection.selected(), 1);
}

}  // namespace
}  // namespace corvane
