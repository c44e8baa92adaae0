#pragma once

#include <cstdint>

namespace corvane {

// One character of one player on one day (days since 1970, UTC): how often
// it was typed as expected, how often another key came instead, and the
// time from the key before it within a word, summed with its count.
struct KeyDay {
  std::int64_t day = 0;
  char32_t character = 0;
  std::uint64_t hits = 0;
  std::uint64_t misses = 0;
  std::uint64_t intervalMsSum = 0;
  std::uint64_t intervalCount = 0;
};

}  // namespace corvane
