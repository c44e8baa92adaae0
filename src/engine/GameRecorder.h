#pragma once

namespace corvane {

struct GameRecord;

// Whoever keeps the history of games: it hears of each game once it has
// ended, never while it runs, and must not throw.
class GameRecorder {
 public:
  virtual ~GameRecorder() = default;
  virtual void record(const GameRecord& game) = 0;
};

}  // namespace corvane
