// The Settings menu shows exactly what the settings hold, whatever was
// picked before: one word source and one level checked, the levels open
// only for random strings; a refused word list leaves random strings and
// the list closed for good.
#include "engine/menus/SettingsMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

// The texts of all checked levels are joined, so two checked levels would give a combined string
// that fails each comparison, and none gives an empty string.
std::string checkedLevel(const MainMenu& menu) {
  std::string checked;
  for (const MenuItem* level : menu.levelMenu.children()) {
    if (level->checked()) checked += level->text();
  }
  return checked;
}

class SettingsMenuAlone : public ::testing::Test {
 protected:
  MainMenu menu;
  GameSettings settings;
  // Declared after menu and settings, so both exist when the SettingsMenu is built from them.
  SettingsMenu settingsMenu{menu, settings};
};

TEST_F(SettingsMenuAlone, StartsWithListWordsAtProfessional) {
  EXPECT_TRUE(menu.autoWords.checked());
  EXPECT_FALSE(menu.randomWords.checked());
  EXPECT_FALSE(menu.levelMenu.enabled());
  EXPECT_EQ(checkedLevel(menu), "&Professional");
  EXPECT_EQ(settings.wordOrigin, WordOrigin::List);
}

TEST_F(SettingsMenuAlone, EveryPickIsHeldAndShown) {
  struct Case {
    WordOrigin origin;
    Level level;
    bool autoChecked, randomChecked, levelsOpen;
    std::string checkedLevel;
  };
  // All cases run on one object, each starting from the state the one before it left.
  const Case cases[] = {
      {WordOrigin::RandomStrings, Level::Amateur, false, true, true, "&Amateur"},
      {WordOrigin::RandomStrings, Level::Qel, false, true, true, "&Qel"},
      {WordOrigin::List, Level::Meniac, true, false, false, "&Meniac"},
      {WordOrigin::RandomStrings, Level::Professional, false, true, true, "&Professional"},
      {WordOrigin::List, Level::Qel, true, false, false, "&Qel"},
  };
  for (const auto& c : cases) {
    // The level is chosen first; with list words the level stays checked even though the level
    // menu is closed.
    settingsMenu.chooseLevel(c.level);
    settingsMenu.chooseWordOrigin(c.origin);
    EXPECT_EQ(settings.wordOrigin, c.origin) << c.checkedLevel;
    EXPECT_EQ(settings.level, c.level) << c.checkedLevel;
    EXPECT_EQ(menu.autoWords.checked(), c.autoChecked) << c.checkedLevel;
    EXPECT_EQ(menu.randomWords.checked(), c.randomChecked) << c.checkedLevel;
    EXPECT_EQ(menu.levelMenu.enabled(), c.levelsOpen) << c.checkedLevel;
    EXPECT_EQ(checkedLevel(menu), c.checkedLevel);
  }
}

TEST_F(SettingsMenuAlone, ARefusedWordListLeavesRandomStringsForGood) {
  settingsMenu.refuseWordList();
  EXPECT_EQ(settings.wordOrigin, WordOrigin::RandomStrings);
  EXPECT_TRUE(menu.randomWords.checked());
  EXPECT_FALSE(menu.autoWords.checked());
  EXPECT_FALSE(menu.autoWords.enabled());
  EXPECT_TRUE(menu.levelMenu.enabled());
  // Refusing the list changes only the word source; the level chosen before stays checked.
  EXPECT_EQ(checkedLevel(menu), "&Professional");
}

}  // namespace
}  // namespace corvane
