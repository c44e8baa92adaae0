#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "practice/KeyDay.h"

namespace corvane {

// A character's figures with every day weighed by how recent it is, so a
// key the player has since learnt stops counting as weak within weeks.
struct CharacterFigures {
  double hits = 0.0;
  double misses = 0.0;
  double intervalMsSum = 0.0;
  double intervalCount = 0.0;

  double attempts() const { return hits + misses; }
  // Misses over attempts; 0 without an attempt.
  double errorRate() const;
  // The mean time after the key before it; 0 when unknown.
  double meanMs() const;
  void add(const CharacterFigures& other);
};

// A day counts half as much as one two weeks younger: a player who
// practises daily improves a key visibly within about two weeks, so older
// figures mostly describe a typist who no longer exists, while a shorter
// half-life would let one bad evening outweigh a month of play.
inline constexpr double kHalfLifeDays = 14.0;

// Each character's figures summed over the days, each day weighed by
// 2^(-age / half-life) as of today. A day after today (a clock set back)
// counts fully.
std::map<char32_t, CharacterFigures> recentFigures(const std::vector<KeyDay>& days, std::int64_t today);

}  // namespace corvane
