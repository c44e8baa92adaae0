#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/GameRecorder.h"
#include "replay/pace/ScorePace.h"

namespace corvane {

// Races the player's normal game from stage 1 against their best recorded one: it
// stands between the game and its recorder, passing every event on, and
// counts the drop ticks that tell the moment of the game.
class PaceAgainstBest : public GameRecorder {
 public:
  using BestFinder = std::function<std::optional<Replay>(const std::string& playerName)>;

  PaceAgainstBest(GameRecorder& recorder, BestFinder findBest);

  // Takes effect from the next game: the best is played again at its start.
  void setOn(bool on) { on_ = on; }
  bool on() const { return on_; }
  // "best: +120" while a race runs, else nothing.
  std::string text(std::uint32_t score) const;

  void gameStarted(const GameStart& start) override;
  void happened(GameEvent event) override;
  void typed(char32_t character, std::int64_t atMs) override;
  void gameEnded(std::uint16_t stage, std::uint32_t score) override;

 private:
  GameRecorder& recorder_;
  BestFinder findBest_;
  bool on_ = false;
  std::optional<ScorePace> best_;
  std::size_t dropTicks_ = 0;
};

}  // namespace corvane
