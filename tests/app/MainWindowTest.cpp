// The main window starts up as the game's window: its caption, a size that
// fits the field, the field colour, status labels with their fonts, and the
// whole main menu with its keys and states; and it says nothing on the
// terminal while it starts, shows and loads its sounds.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "../engine/menus/MainMenuTable.h"
#include "app/MainWindow.h"

namespace corvane {
namespace {

QStringList printed;

// The offscreen platform the tests run on says this of itself; a real
// desktop does not.
void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (message != QStringLiteral("This plugin does not support propagateSizeHints()")) printed << message;
}

TEST(MainWindow, StartsWithoutAWordOnTheTerminal) {
  printed.clear();
  const QtMessageHandler previous = qInstallMessageHandler(collect);
  {
    MainWindow window;
    window.showAtStart();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
  }
  qInstallMessageHandler(previous);
  EXPECT_EQ(printed.join(QChar('\n')).toStdString(), "");
}

TEST(MainWindow, StartsUpWithTheGamesCaptionSizeFieldAndMenus) {
  MainWindow window;

  EXPECT_EQ(window.windowTitle(), "QEL's Corvane     Version 1.01");
  EXPECT_TRUE(window.game().menu.fitToWindow.checked());
  EXPECT_NE(window.minimumSize(), window.maximumSize()) << "the window takes any size";
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window.centralWidget()->palette().color(QPalette::Window), QColor(0, 96, 64));

  const QList<QAction*> menus = window.menuBar()->actions();
  ASSERT_EQ(menus.size(), 4);
  EXPECT_EQ(menus.at(0)->text(), "&Game");
  EXPECT_EQ(menus.at(1)->text(), "&Settings");
  EXPECT_EQ(menus.at(2)->text(), "&View");
  EXPECT_EQ(menus.at(3)->text(), "&Help");
}

// The labels take their places and fonts as the window shows.
TEST(MainWindow, PlacesTheStatusLabelsAboveTheField) {
  MainWindow window(1);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QList<QLabel*> labels = window.centralWidget()->findChildren<QLabel*>();
  labels.removeOne(&window.playArea().statusLine());
  ASSERT_EQ(labels.size(), 4);
  const QPoint places[] = {{460, 16}, {280, 16}, {40, 16}, {640, 16}};
  const bool visible[] = {false, false, true, true};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(labels.at(i)->pos(), places[i]) << i;
    EXPECT_EQ(labels.at(i)->isVisibleTo(&window), visible[i]) << i;
    const QFont font = labels.at(i)->font();
    EXPECT_EQ(font.families().value(0), "MS Sans Serif") << i;
    EXPECT_EQ(font.pixelSize(), 16) << i;
    EXPECT_FALSE(font.bold()) << i;
    EXPECT_FALSE(font.italic()) << i;
  }

  window.game().status.scoreLabel.setText("Score: 1234");
  window.game().status.scoreLabel.setFontColor(rgb(1, 2, 3));
  window.game().status.scoreLabel.show();
  EXPECT_EQ(labels.at(0)->text(), "Score: 1234");
  EXPECT_EQ(labels.at(0)->palette().color(QPalette::WindowText), QColor(1, 2, 3));
  EXPECT_TRUE(labels.at(0)->isVisibleTo(&window));
  EXPECT_GE(labels.at(0)->width(), labels.at(0)->sizeHint().width());

  // A label whose text grew while it was hidden shows the whole text again.
  window.game().status.scoreLabel.hide();
  window.game().status.scoreLabel.setText("Score: 4294967295");
  window.game().status.scoreLabel.show();
  EXPECT_GE(labels.at(0)->width(), labels.at(0)->sizeHint().width());
}

// An entry of the menu bar as the player sees it.
struct Entry {
  int depth;
  QAction* action;
};

void flatten(const QList<QAction*>& actions, int depth, std::vector<Entry>& out) {
  for (QAction* action : actions) {
    out.push_back({depth, action});
    if (action->menu() != nullptr) flatten(action->menu()->actions(), depth + 1, out);
  }
}

TEST(MainWindow, ItsMenuBarShowsTheWholeMainMenu) {
  MainWindow window(1);
  // A 3840 x 2160 screen has room for every zoom.
  std::vector<Entry> entries;
  flatten(window.menuBar()->actions(), 1, entries);
  ASSERT_EQ(entries.size(), testing::kMainMenuAtStart.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const testing::MenuRow& row = testing::kMainMenuAtStart[i];
    const auto& [depth, action] = entries[i];
    EXPECT_EQ(depth, row.depth) << row.text;
    EXPECT_EQ(action->isSeparator() ? "-" : action->text().toStdString(), row.text);
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::PortableText);
    QStringList expected;
    for (const std::string& key : row.keys) expected << QString::fromStdString(key);
    EXPECT_EQ(keys, expected) << row.text;
    EXPECT_EQ(action->isEnabled(), row.enabled) << row.text;
    EXPECT_EQ(action->isChecked(), row.checked) << row.text;
  }
}

}  // namespace
}  // namespace corvane
