#pragma once

#include <QObject>

#include "engine/Game.h"
#include "app/Preferences.h"
#include "audio/SwitchableSounds.h"

namespace corvane {

// The game's own choices that outlast a run: word source and list, level,
// start stage, the last player's name and sound. The list is kept when the
// player chooses it. They are put back before the
// word list loads, so that a word list start-up refuses still switches to
// random strings, and kept whenever they change.
class RememberedChoices : public QObject {
 public:
  RememberedChoices(Game& game, SwitchableSounds& sounds, Preferences& preferences, QObject* parent);

  void restore();
  // From now on, each change is kept a moment later, once the game has
  // settled it: a word list the game refuses is not the player's choice
  // of random strings.
  void keepChanges();
  void keepSoon();
  void keep();

 private:
  Game& game_;
  SwitchableSounds& sounds_;
  Preferences& preferences_;
  bool keepQueued_ = false;
};

}  // namespace corvane
