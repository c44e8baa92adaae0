// The View menu as a player uses it: the field fits a window of any size;
// Classic Pixels shows the classic picture and is there again at the next
// start, and chosen in the middle of a game it shows the field as it
// stands; a zoom the screen has no room for cannot be chosen; the smooth
// view runs its frames with the drop timer and drops a typed word at once;
// kind marks and the status line belong to the drawn field, and the classic
// picture keeps the classic window without them. In either picture the
// messages of game over show over a bare field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "field/Ground.h"
#include "toolkit/Random.h"
#include "app/MainWindow.h"
#include "app/Preferences.h"
#include "qt/WidgetZoom.h"

namespace corvane {
namespace {

class ViewMenu : public ::testing::Test {
 protected:
  ~ViewMenu() override {
    zoomApplicationFont(1);
    Preferences().setClassicPixels(false);
  }

  static void show(MainWindow& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // A stage as the drop tick leaves it: the faller "ab" alone on the field.
  static void placeOneFaller(Game& game) {
    GameState& state = game.state;
    Random random(1);
    initWord(state.slot(1), 300, 200, "ab", 1.5, kFaller, random);
    state.playing = true;
    state.stageTotal = 1;
    state.firstLive = 1;
    state.nextSlot = 2;
  }
};

TEST_F(ViewMenu, FitToWindowLetsTheFieldFillAWindowOfAnySize) {
  MainWindow window;
  show(window);
  ASSERT_TRUE(window.game().menu.fitToWindow.checked());
  // The menu bar takes the screen's zoom once laid out.
  QCoreApplication::processEvents();
  const int menuBar = window.height() - window.centralWidget()->height();
  const struct {
    QSize client;
    QRect field;
  } cases[] = {// 792 x 576 game pixels with the status line: at 2 across the middle, at 1.5
               // 864 high in the middle of 1500.
               {{1980, 1152}, {198, 108, 1584, 1000}},
               {{1188, 1500}, {0, 399, 1188, 750}}};
  for (const auto& c : cases) {
    window.resize(c.client + QSize(0, menuBar));
    ASSERT_EQ(window.centralWidget()->size(), c.client);
    EXPECT_TRUE(window.playArea().smoothView().isVisible());
    EXPECT_EQ(window.playArea().smoothView().geometry(), c.field) << c.client.width();
  }
}

TEST_F(ViewMenu, ClassicPixelsAreThereAgainAtTheNextStart) {
  {
    MainWindow window;
    MenuItem& classic = window.game().menu.classicPixels;
    EXPECT_FALSE(classic.checked());
    classic.activate();
    EXPECT_TRUE(classic.checked());
    EXPECT_TRUE(window.playArea().classic());
  }
  {
    // The classic picture starts at the zoom that suits the screen, in a
    // window of fixed size: 2 on the test's 3840 x 2160 screen.
    MainWindow window;
    EXPECT_TRUE(window.game().menu.classicPixels.checked());
    EXPECT_TRUE(window.playArea().classic());
    EXPECT_TRUE(window.game().menu.zoomItem(2).checked());
    EXPECT_EQ(window.centralWidget()->size(), QSize(1584, 1108));
    window.game().menu.classicPixels.activate();
  }
  MainWindow window;
  EXPECT_FALSE(window.playArea().classic());
  EXPECT_TRUE(window.game().menu.fitToWindow.checked());
}

// Out of sight the classic picture is not drawn at all; chosen in the
// middle of a game it shows what it would have shown had it been there all
// along: the ground, the words where they stand and the typed part.
TEST_F(ViewMenu, ClassicPixelsChosenInTheMiddleOfAGameShowTheFieldAsItStands) {
  const auto play = [](MainWindow& window) {
    Game& game = window.game();
    GameState& state = game.state;
    Random random(1);
    state.playing = true;
    resetGround(state.ground);
    state.ground[40] = 1;
    drawGround(state.ground, game.field);
    initWord(state.slot(1), 300, 200, "ab", 1.5, kFaller, random);
    initWord(state.slot(2), 100, 50, "glide", 2, kRightGlider, random);
    state.stageTotal = 2;
    state.firstLive = 1;
    state.nextSlot = 3;
    game.keyTyped('g', 0);
    game.keyTyped('l', 0);
    game.dropTimer.setEnabled(true);
    for (int tick = 0; tick < 5; ++tick) game.dropTimer.fire();
    game.dropTimer.setEnabled(false);
  };
  MainWindow classicAllAlong;
  MainWindow smoothFirst;
  classicAllAlong.game().menu.classicPixels.activate();
  const QImage& classicPicture = smoothFirst.playArea().classicView().field();
  const QImage untouched = classicPicture.copy();

  play(classicAllAlong);
  play(smoothFirst);
  EXPECT_EQ(classicPicture, untouched) << "drawn while out of sight";

  smoothFirst.game().menu.classicPixels.activate();
  EXPECT_EQ(classicPicture, classicAllAlong.playArea().classicView().field());
  EXPECT_NE(classicPicture, untouched);
}

// The drawn field hears of what the game draws even while the classic
// picture is not drawn: a game closed while paused, both timers off all
// along, leaves the first screen and none of its words.
TEST_F(ViewMenu, AGameClosedWhilePausedLeavesTheFirstScreen) {
  QTemporaryDir folder;
  const QString startFolder = QDir::currentPath();
  QDir::setCurrent(folder.path());
  {
    MainWindow fresh;
    MainWindow window;
    show(fresh);
    show(window);
    Game& game = window.game();
    placeOneFaller(game);
    game.menu.setPlaying(true);
    game.dropTimer.setEnabled(true);
    SmoothFieldView& smooth = window.playArea().smoothView();
    const auto shown = [](SmoothFieldView& view) { return view.grab().toImage(); };
    smooth.showFrame();
    ASSERT_NE(shown(smooth), shown(fresh.playArea().smoothView())) << "the word shows";

    game.pause.toggle();
    QCoreApplication::processEvents();
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    closer.start(10);
    game.flow.closeGame();
    closer.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(smooth), shown(fresh.playArea().smoothView()));
  }
  QDir::setCurrent(startFolder);
}

// In either picture, "Game over!" and the score list show over a field
// with nothing of the finished game on it: the field of a window in which
// no game was played.
TEST_F(ViewMenu, GameOverShowsOverABareField) {
  QTemporaryDir folder;
  const QString startFolder = QDir::currentPath();
  QDir::setCurrent(folder.path());
  for (const bool classic : {false, true}) {  // the classic picture last: it is kept for the next window
    SCOPED_TRACE(classic ? "classic picture" : "smooth view");
    MainWindow unplayed(1);
    MainWindow window(1, 1);
    if (classic) {
      unplayed.game().menu.classicPixels.activate();
      window.game().menu.classicPixels.activate();
    }
    show(unplayed);
    show(window);
    const auto shown = [classic](MainWindow& w) {
      PlayArea& area = w.playArea();
      return classic ? area.classicView().grab().toImage() : area.smoothView().grab().toImage();
    };
    const QImage bare = shown(unplayed);

    // Each box, the score list being the one dialog, and whether the field
    // behind it is bare.
    using Seen = std::vector<std::pair<std::string, bool>>;
    Seen seen;
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return;
      if (auto* nameBox = qobject_cast<QInputDialog*>(box)) nameBox->setTextValue("Ann");
      auto* message = qobject_cast<QMessageBox*>(box);
      seen.emplace_back(message != nullptr ? message->text().toStdString() : "dialog", shown(window) == bare);
      qobject_cast<QDialog*>(box)->accept();
    });
    boxes.start(10);
    Game& game = window.game();
    game.menu.newGame.click();
    game.produceTimer.fire();
    game.dropTimer.fire();
    QCoreApplication::processEvents();
    EXPECT_NE(shown(window), bare) << "the game shows its ground and its word";

    seen.clear();
    game.menu.closeGame.click();
    boxes.stop();
    EXPECT_EQ(seen, (Seen{{"Game over!\nYou score is: 0", true}, {"dialog", true}}));
  }
  QDir::setCurrent(startFolder);
}

TEST_F(ViewMenu, ClassicPixelsAtZoomOneIsTheClassicFixedWindow) {
  MainWindow window(1);
  window.game().menu.classicPixels.activate();
  show(window);
  EXPECT_EQ(window.centralWidget()->size(), QSize(792, 554));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.playArea().classicView().geometry(), QRect(0, 54, 792, 500));
}

TEST_F(ViewMenu, AZoomTheScreenHasNoRoomForCannotBeChosen) {
  MainWindow window(1);
  MainMenu& menu = window.game().menu;
  window.sizing().offerZoomsFor({1700, 1200});
  EXPECT_TRUE(menu.zoomItem(1).enabled());
  EXPECT_TRUE(menu.zoomItem(2).enabled());
  EXPECT_FALSE(menu.zoomItem(3).enabled());
  menu.zoomItem(3).activate();
  EXPECT_TRUE(menu.zoomItem(1).checked());
  EXPECT_EQ(window.centralWidget()->size(), QSize(792, 576));

  window.sizing().offerZoomsFor({3840, 2100});
  EXPECT_TRUE(menu.zoomItem(3).enabled());
}

TEST_F(ViewMenu, KindMarksAndTheStatusLineBelongToTheDrawnField) {
  MainWindow window(2);
  show(window);
  MainMenu& menu = window.game().menu;
  PlayArea& area = window.playArea();
  EXPECT_TRUE(area.smoothView().kindMarks());
  EXPECT_TRUE(area.statusLine().isVisible());
  EXPECT_EQ(window.centralWidget()->size(), QSize(1584, 1152));

  menu.kindMarks.activate();
  EXPECT_FALSE(menu.kindMarks.checked());
  EXPECT_FALSE(area.smoothView().kindMarks());
  menu.statusLine.activate();
  EXPECT_FALSE(menu.statusLine.checked());
  EXPECT_FALSE(area.statusLine().isVisible());
  EXPECT_EQ(window.centralWidget()->size(), QSize(1584, 1108)) << "the window at zoom 2 loses the line's 44 pixels";
  menu.statusLine.activate();
  EXPECT_TRUE(area.statusLine().isVisible());

  menu.classicPixels.activate();
  EXPECT_FALSE(menu.kindMarks.enabled());
  EXPECT_FALSE(menu.statusLine.enabled());
  EXPECT_TRUE(menu.statusLine.checked()) << "the choice stays for the drawn field";
  EXPECT_FALSE(area.statusLine().isVisible());
  EXPECT_EQ(window.centralWidget()->size(), QSize(1584, 1108));
  menu.classicPixels.activate();
  EXPECT_TRUE(menu.statusLine.enabled());
  EXPECT_TRUE(area.statusLine().isVisible());
  EXPECT_EQ(window.centralWidget()->size(), QSize(1584, 1152));
}

TEST_F(ViewMenu, TheSmoothViewRunsWithTheDropTimerAndDropsATypedWordAtOnce) {
  MainWindow window;
  show(window);
  Game& game = window.game();
  placeOneFaller(game);
  SmoothFieldView& smooth = window.playArea().smoothView();
  const auto whiteInk = [&smooth] {
    const QImage image = smooth.grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == qRgb(255, 255, 255)) return true;
      }
    }
    return false;
  };

  game.dropTimer.setEnabled(true);
  EXPECT_TRUE(smooth.animating());
  smooth.showFrame();
  EXPECT_TRUE(whiteInk());

  game.keyTyped('a', 0);
  game.keyTyped('b', 0);
  smooth.showFrame();
  EXPECT_FALSE(whiteInk()) << "the next frame shows no trace of it";

  game.dropTimer.setEnabled(false);
  EXPECT_FALSE(smooth.animating());
}

}  // namespace
}  // namespace corvane
