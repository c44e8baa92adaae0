/*
 * Keeps the Words and Level entries in step with GameSettings: each pick writes the setting and
 * then redraws every entry from the settings through showSettings.
 */
#include "engine/menus/SettingsMenu.h"

#include <utility>

namespace corvane {

SettingsMenu::SettingsMenu(MainMenu& menu, GameSettings& settings) : menu_(menu), settings_(settings) {
  showSettings();
}

void SettingsMenu::chooseWordOrigin(WordOrigin origin) {
  settings_.wordOrigin = origin;
  showSettings();
}

void SettingsMenu::chooseLevel(Level level) {
  settings_.level = level;
  showSettings();
}

void SettingsMenu::refuseWordList() {
  // The origin changes first and the Auto entry is disabled after, so Auto ends up unchecked and
  // closed.
  chooseWordOrigin(WordOrigin::RandomStrings);
  menu_.autoWords.setEnabled(false);
}

void SettingsMenu::acceptWordList() {
  // Auto is enabled before the choice, so it is open when it gets its check.
  menu_.autoWords.setEnabled(true);
  chooseWordOrigin(WordOrigin::List);
}

void SettingsMenu::showSettings() {
  const bool randomStrings = settings_.randomStrings();
  menu_.autoWords.setChecked(!randomStrings);
  menu_.randomWords.setChecked(randomStrings);
  menu_.levelMenu.setEnabled(randomStrings);
  const std::pair<MenuItem*, Level> levels[] = {{&menu_.amateur, Level::Amateur},
                                                {&menu_.professional, Level::Professional},
                                                {&menu_.meniac, Level::Meniac},
                                                {&menu_.qel, Level::Qel}};
  // The levels keep their checks while the Level menu is closed for list words.
  for (const auto& [item, level] : levels) item->setChecked(settings_.level == level);
}

}  // namespace corvane
