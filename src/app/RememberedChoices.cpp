/*
 * Links the game's menus to Preferences in two directions. restore copies the stored choices into
 * the game, and keepChanges hangs a handler on the menu items and the player-name label. Each
 * change calls keepSoon, which uses keepQueued_ to merge a burst of changes into one deferred
 * keep. keep then reads the game's settled state and stores it.
 */
#include "app/RememberedChoices.h"

#include <QTimer>

namespace corvane {

RememberedChoices::RememberedChoices(Game& game, SwitchableSounds& sounds, Preferences& preferences, QObject* parent)
    : QObject(parent), game_(game), sounds_(sounds), preferences_(preferences) {}

void RememberedChoices::restore() {
  // The word list is chosen before the origin and level menus are set.
  game_.wordSource.choose(preferences_.wordList());
  game_.settingsMenu.chooseWordOrigin(preferences_.wordOrigin());
  game_.settingsMenu.chooseLevel(preferences_.level());
  game_.stageSelection.select(preferences_.stageChoice());
  game_.state.playerName = preferences_.playerName();
  game_.menu.sound.setChecked(preferences_.sound());
  // Sound is put into both the menu's check mark and the speakers, so they start in step.
  sounds_.setEnabled(preferences_.sound());
}

void RememberedChoices::keepChanges() {
  MainMenu& menu = game_.menu;
  for (MenuItem* item : {&menu.autoWords, &menu.randomWords, &menu.amateur, &menu.professional, &menu.meniac,
                         &menu.qel, &menu.sound}) {
    item->onChanged([this] { keepSoon(); });
  }
  game_.status.playerNameLabel.onChanged([this] { keepSoon(); });
}

void RememberedChoices::keepSoon() {
  if (keepQueued_) return;
  keepQueued_ = true;
  // A zero-delay timer runs the keep after the current event has been handled, so keep sees the
  // game's final state and not a half-applied change.
  QTimer::singleShot(0, this, [this] {
    // The flag is cleared before keep runs, so a change made during keep queues one more keep
    // instead of being lost.
    keepQueued_ = false;
    keep();
  });
}

void RememberedChoices::keep() {
  if (game_.menu.autoWords.enabled()) preferences_.setWordOrigin(game_.settings.wordOrigin);
  preferences_.setLevel(game_.settings.level);
  preferences_.setStageChoice(game_.stageSelection.selected());
  // An empty name is never stored, so a blank name leaves the last one in the file.
  if (!game_.state.playerName.empty()) preferences_.setPlayerName(game_.state.playerName);
  preferences_.setSound(game_.menu.sound.checked());
}

}  // namespace corvane
