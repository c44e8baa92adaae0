/*
 * Counts are kept per expected character in a map keyed by code point; operator[] makes a zeroed
 * KeyCounts the first time a character is hit or missed.
 */
#include "engine/typing/KeyStatistics.h"

#include <algorithm>

namespace corvane {

std::vector<std::pair<char32_t, std::uint32_t>> KeyCounts::commonestWrongKeys(std::size_t count) const {
  std::vector<std::pair<char32_t, std::uint32_t>> keys(wrongKeys.begin(), wrongKeys.end());
  // Stable, so that equal counts keep the map's character order.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  if (keys.size() > count) keys.resize(count);
  return keys;
}

void KeyStatistics::hit(char32_t expected, std::optional<std::uint32_t> intervalMs) {
  KeyCounts& counts = keys_[expected];
  ++counts.hits;
  // A hit with no interval still counts, but leaves the interval sum and count as they were.
  if (!intervalMs) return;
  counts.intervalMsSum += *intervalMs;
  ++counts.intervalCount;
}

void KeyStatistics::miss(char32_t expected, char32_t typed) {
  KeyCounts& counts = keys_[expected];
  ++counts.misses;
  ++counts.wrongKeys[typed];
}

}  // namespace corvane
