#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "replay/Replay.h"

namespace corvane {

// The score a recorded game had at each moment of it, counted in drop
// ticks: the moment is the same in two games when both have had as many
// ticks, however long either was paused or however the machine kept time.
class ScorePace {
 public:
  // Plays the record again without a window to learn its scores.
  explicit ScorePace(const Replay& replay);

  // The score once that many drop ticks had passed, with what was typed
  // before the next one; after the game's end, its final score.
  std::uint32_t scoreAfter(std::size_t dropTicks) const;

 private:
  // Entry n: the score from the n-th drop tick to the one after it.
  std::vector<std::uint32_t> scoreAtTick_;
};

// The status line's comparison with the best game: "best: +120" when this
// game is 120 ahead of it, "best: -40" when 40 behind.
std::string paceText(std::uint32_t score, std::uint32_t bestScore);

}  // namespace corvane
