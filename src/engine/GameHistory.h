#pragma once

namespace corvane {

struct GameRecord;

// Whoever keeps the history of games: it hears of each game once it has
// ended, never while it runs, and must not throw.
class GameHistory {
 public:
  virtual ~GameHistory() = default;
  virtual void record(const GameRecord& game) = 0;
};

}  // namespace corvane
