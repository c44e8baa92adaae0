// A menu command runs only while it can be reached: a click in code needs
// the item enabled, a shortcut also every menu above it.
#include "toolkit/MenuItem.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct MenuFixture : ::testing::Test {
  MenuFixture() {
    menu.add(item);
    item.setHandler([this] { ++runs; });
  }
  MenuItem menu{"&Settings"};
  MenuItem item{"&Random", shortcut::kF3};
  int runs = 0;
};

TEST_F(MenuFixture, ClickRunsOnlyWhileItemEnabled) {
  item.click();
  item.setEnabled(false);
  item.click();
  EXPECT_EQ(runs, 1);
}

TEST_F(MenuFixture, ClickInCodeIgnoresADisabledParentButAShortcutDoesNot) {
  menu.setEnabled(false);
  item.click();
  EXPECT_EQ(runs, 1);
  item.activate();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(item.reachable());
}

TEST_F(MenuFixture, ChangesReachEveryListenerOnlyWhenStateChanges) {
  int changes = 0;
  int otherChanges = 0;
  item.onChanged([&changes] { ++changes; });
  item.onChanged([&otherChanges] { ++otherChanges; });
  item.setChecked(true);
  item.setChecked(true);
  item.setEnabled(false);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(otherChanges, 2);
}

TEST(ShortcutCodes, MatchTheStoredValues) {
  EXPECT_EQ(shortcut::ctrl('L'), 16460);
  EXPECT_EQ(shortcut::ctrl('C'), 16451);
}

}  // namespace
}  // namespace corvane
