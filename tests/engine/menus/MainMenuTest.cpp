// The game's main menu starts with every caption, access letter, shortcut
// code and state the player is promised.
#include <gtest/gtest.h>

#include <cctype>
#include <map>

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

// Alt and a letter opens one entry of a menu: two entries with the same
// letter would make the player press it twice.
TEST_F(MainMenuAtStart, NoTwoEntriesOfAMenuShareTheirAccessLetter) {
  std::vector<const MenuItem*> menus = {&game.menu.bar};
  for (std::size_t next = 0; next < menus.size(); ++next) {
    std::map<char, std::string> taken;
    for (const MenuItem* child : menus[next]->children()) {
      if (!child->children().empty()) menus.push_back(child);
      const std::size_t amp = child->text().find('&');
      if (amp == std::string::npos || amp + 1 >= child->text().size()) continue;
      const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(child->text()[amp + 1])));
      const auto [other, fresh] = taken.emplace(letter, child->text());
      EXPECT_TRUE(fresh) << child->text() << " and " << other->second << " in " << menus[next]->text();
    }
  }
}

}  // namespace
}  // namespace corvane::testing
