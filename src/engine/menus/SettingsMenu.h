#pragma once

#include "engine/GameSettings.h"
#include "engine/menus/MainMenu.h"

namespace corvane {

// The Words and Level entries of the Settings menu: a pick changes the
// game's settings, and the entries always show what the settings hold, one
// word source and one level checked, the levels open only for random
// strings. It touches those menu entries and the settings, nothing else.
class SettingsMenu {
 public:
  SettingsMenu(MainMenu& menu, GameSettings& settings);

  void chooseWordOrigin(WordOrigin origin);
  void chooseLevel(Level level);
  // The word list has no usable word: random strings from now on, and the
  // list cannot be chosen again.
  void refuseWordList();
  // A list with usable words was chosen: its words from now on.
  void acceptWordList();

 private:
  void showSettings();

  MainMenu& menu_;
  GameSettings& settings_;
};

}  // namespace corvane
