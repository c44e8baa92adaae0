#pragma once

#include <QString>
#include <functional>

#include "replay/pace/PaceAgainstBest.h"
#include "replay/ReplayRecorder.h"

namespace corvane {

class Game;

// Records every game the window plays and keeps it, once it ends, as a
// replay file in the replays folder beside the player's data, which keeps
// the latest games and each player's best.
class GameReplays {
 public:
  // The clock is the one the window stamps typed keys with.
  GameReplays(Game& game, ReplayRecorder::Clock clock);

  // replays/ in the application's data folder.
  static QString folder();
  // The race against the player's best game, which the game tells of every
  // event before the recorder.
  PaceAgainstBest& pace() { return pace_; }

 private:
  void keep(const Replay& replay);

  ReplayRecorder recorder_;
  PaceAgainstBest pace_;
};

}  // namespace corvane
