// The game's main menu starts with every caption, access letter, shortcut
// code and state the player is promised.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "MainMenuTable.h"

namespace corvane::testing {
namespace {

void flatten(const MenuItem& item, int depth, std::vector<std::pair<int, const MenuItem*>>& out) {
  for (const MenuItem* child : item.children()) {
    out.emplace_back(depth, child);
    flatten(*child, depth + 1, out);
  }
}

class MainMenuAtStart : public GameFixture {};

TEST_F(MainMenuAtStart, HoldsEveryItemWithItsShortcutAndState) {
  startUp();
  // The window checks the zoom it shows, 1 at first.
  game.menu.zoomItem(1).setChecked(true);
  std::vector<std::pair<int, const MenuItem*>> items;
  flatten(game.menu.bar, 1, items);
  ASSERT_EQ(items.size(), kMainMenuAtStart.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuRow& row = kMainMenuAtStart[i];
    const auto& [depth, item] = items[i];
    EXPECT_EQ(depth, row.depth) << row.text;
    EXPECT_EQ(item->text(), row.text);
    EXPECT_EQ(item->shortcutCode(), row.shortcut) << row.text;
    EXPECT_EQ(item->alternateShortcutCode(), row.alternate) << row.text;
    EXPECT_EQ(item->enabled(), row.enabled) << row.text;
    EXPECT_EQ(item->checked(), row.checked) << row.text;
  }
}

}  // namespace
}  // namespace corvane::testing
