// The menu bar shows the game's menu items as they are, captions, keys,
// check marks and enabled states, and a pick acts only where the item would.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "toolkit/MenuItem.h"
#include "qt/MenuBinding.h"

namespace corvane {
namespace {

// Each code must give exactly the listed key sequence, and a code of 0 must give an empty one.
TEST(ShortcutKeySequence, TranslatesTheGamesShortcutCodes) {
  const struct {
    std::uint16_t code;
    QKeySequence expected;
  } cases[] = {
      {112, QKeySequence(Qt::Key_F1)},
      {113, QKeySequence(Qt::Key_F2)},
      {114, QKeySequence(Qt::Key_F3)},
      {16460, QKeySequence(Qt::CTRL | Qt::Key_L)},
      {16451, QKeySequence(Qt::CTRL | Qt::Key_C)},
      {19, QKeySequence(Qt::Key_Pause)},
      {8192 + 'X', QKeySequence(Qt::SHIFT | Qt::Key_X)},
      {32768 + '5', QKeySequence(Qt::ALT | Qt::Key_5)},
      {0, QKeySequence()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shortcutKeySequence(c.code), c.expected) << c.code;
  }
}

// A small menu of the game's shape: commands, a separator, and a settings
// menu with a checked group in a submenu.
class MenuBar : public ::testing::Test {
 protected:
  // The constructor builds the item tree, sets states and handlers, and only then calls
  // buildMenuBar, so the bar starts from these states; the tests below change items afterwards and
  // expect the bar to follow.
  MenuBar() {
    root.add(game);
    game.add(start);
    game.add(stop);
    game.add(line);
    game.add(pause);
    root.add(settings);
    settings.add(words);
    words.add(automatic);
    words.add(random);

    stop.setEnabled(false);
    automatic.setChecked(true);
    // The two handlers make random and automatic a group with one check mark: picking either
    // checks it and clears the other. randomPicks counts only the picks that reached the handler.
    random.setHandler([this] {
      ++randomPicks;
      random.setChecked(true);
      automatic.setChecked(false);
    });
    automatic.setHandler([this] {
      automatic.setChecked(true);
      random.setChecked(false);
    });
    buildMenuBar(root, bar);
  }

  QMenu* menuOf(int index) const { return bar.actions().at(index)->menu(); }
  QAction* entry(QMenu* menu, int index) const { return menu->actions().at(index); }
  // The Settings menu's first entry is the Words submenu; this returns that submenu's entry at the
  // given index.
  QAction* wordsEntry(int index) const { return entry(entry(menuOf(1), 0)->menu(), index); }

  MenuItem root{""};
  MenuItem game{"&Game"};
  MenuItem start{"&New Game", shortcut::kF2};
  MenuItem stop{"&Close game", shortcut::ctrl('C')};
  // A caption of "-" comes out as a separator entry, as ShowsCaptionsKeysAndSeparators checks.
  MenuItem line{"-"};
  MenuItem pause{"&Pause", shortcut::kPause, shortcut::kF4};
  MenuItem settings{"&Settings"};
  MenuItem words{"&Words"};
  MenuItem automatic{"&Auto"};
  MenuItem random{"&Random"};
  int randomPicks = 0;
  // It is declared after the items, so it is built after them and destroyed before them.
  QMenuBar bar;
};

TEST_F(MenuBar, ShowsCaptionsKeysAndSeparators) {
  ASSERT_EQ(bar.actions().size(), 2);
  EXPECT_EQ(bar.actions().at(0)->text(), "&Game");
  EXPECT_EQ(bar.actions().at(1)->text(), "&Settings");
  QMenu* gameMenu = menuOf(0);
  ASSERT_EQ(gameMenu->actions().size(), 4);
  EXPECT_EQ(entry(gameMenu, 0)->text(), "&New Game");
  EXPECT_EQ(entry(gameMenu, 0)->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(entry(gameMenu, 1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_TRUE(entry(gameMenu, 2)->isSeparator());
  EXPECT_EQ(entry(gameMenu, 3)->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::Key_Pause), QKeySequence(Qt::Key_F4)}));
  EXPECT_EQ(entry(menuOf(1), 0)->text(), "&Words");
}

TEST_F(MenuBar, FollowsEnabledStatesOfEntriesAndMenus) {
  QAction* stopEntry = entry(menuOf(0), 1);
  EXPECT_FALSE(stopEntry->isEnabled());
  stop.setEnabled(true);
  EXPECT_TRUE(stopEntry->isEnabled());

  EXPECT_TRUE(menuOf(1)->menuAction()->isEnabled());
  settings.setEnabled(false);
  EXPECT_FALSE(menuOf(1)->menuAction()->isEnabled());
}

TEST_F(MenuBar, FollowsCheckMarks) {
  EXPECT_TRUE(wordsEntry(0)->isCheckable());
  EXPECT_TRUE(wordsEntry(0)->isChecked());
  EXPECT_TRUE(wordsEntry(1)->isCheckable());
  EXPECT_FALSE(wordsEntry(1)->isChecked());

  random.setChecked(true);
  EXPECT_TRUE(wordsEntry(1)->isChecked());
}

// Pause belongs to no group, so its entry never becomes checkable; only its checked state follows
// the item.
TEST_F(MenuBar, AnEntryOutsideACheckedGroupShowsAMarkOnlyWhileChecked) {
  QAction* pauseEntry = entry(menuOf(0), 3);
  EXPECT_FALSE(pauseEntry->isChecked());
  EXPECT_FALSE(pauseEntry->isCheckable());
  pause.setChecked(true);
  EXPECT_TRUE(pauseEntry->isChecked());
  pause.setChecked(false);
  EXPECT_FALSE(pauseEntry->isChecked());
  EXPECT_FALSE(pauseEntry->isCheckable());
}

// Triggering a checkable action toggles it. The automatic handler checks automatic again, and the
// entry must end up checked rather than cleared by the toggle.
TEST_F(MenuBar, PickingACheckedEntryThatStaysCheckedKeepsItsMark) {
  wordsEntry(0)->trigger();
  EXPECT_TRUE(automatic.checked());
  EXPECT_TRUE(wordsEntry(0)->isChecked());
}

// A disabled Settings menu must keep a pick in its submenu from reaching the handler, so
// randomPicks stays 0 and no mark moves. Once the menu is enabled, one trigger runs the handler
// once and moves the mark from Auto to Random.
TEST_F(MenuBar, AnEntryInADisabledMenuDoesNothing) {
  settings.setEnabled(false);
  wordsEntry(1)->trigger();
  EXPECT_EQ(randomPicks, 0);
  EXPECT_FALSE(wordsEntry(1)->isChecked());

  settings.setEnabled(true);
  wordsEntry(1)->trigger();
  EXPECT_EQ(randomPicks, 1);
  EXPECT_TRUE(wordsEntry(1)->isChecked());
  EXPECT_FALSE(wordsEntry(0)->isChecked());
}

}  // namespace
}  // namespace corvane
