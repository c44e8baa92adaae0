/*
 * Derives rates from summed per-character figures, and builds those sums from daily records, each
 * day's counts scaled down by its age before they are added.
 */
#include "practice/RecentFigures.h"

#include <algorithm>
#include <cmath>

namespace corvane {

// Guarded so that a character never attempted gives 0 rather than a division by zero.
double CharacterFigures::errorRate() const { return attempts() > 0.0 ? misses / attempts() : 0.0; }

double CharacterFigures::meanMs() const { return intervalCount > 0.0 ? intervalMsSum / intervalCount : 0.0; }

void CharacterFigures::add(const CharacterFigures& other) {
  hits += other.hits;
  misses += other.misses;
  intervalMsSum += other.intervalMsSum;
  intervalCount += other.intervalCount;
}

std::map<char32_t, CharacterFigures> recentFigures(const std::vector<KeyDay>& days, std::int64_t today) {
  std::map<char32_t, CharacterFigures> figures;
  for (const KeyDay& day : days) {
    // A negative age is clamped to 0, so a day after today weighs exactly 1 rather than more.
    const auto age = static_cast<double>(std::max<std::int64_t>(0, today - day.day));
    // A day 14 days old weighs 0.5, and one 28 days old weighs 0.25.
    const double weight = std::exp2(-age / kHalfLifeDays);
    figures[day.character].add({weight * static_cast<double>(day.hits), weight * static_cast<double>(day.misses),
                                weight * static_cast<double>(day.intervalMsSum),
                                weight * static_cast<double>(day.intervalCount)});
  }
  return figures;
}

}  // namespace corvane
