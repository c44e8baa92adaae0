#pragma once

#include <cstdint>

#include "practice/RecentFigures.h"

namespace corvane {

// A character a practice trained: its figures before the day the player
// first practised it and since that day.
struct TrainedProgress {
  char32_t character = 0;
  // The first day (days since 1970, UTC) of a practice that trained it.
  std::int64_t sinceDay = 0;
  CharacterFigures before;
  CharacterFigures since;
};

enum class Trend { TooFewKeys, Better, AboutTheSame, Worse };

// Whether the character improved, judged as its weakness is: the change of
// its error rate weighs ten times, the change of its mean time after the
// key before, relative to before, twice. A change of 0.1 either way (one
// more or one less miss in a hundred) is needed to call it better or
// worse; each side needs 10 attempts to be judged.
Trend trendOf(const TrainedProgress& progress);

}  // namespace corvane
