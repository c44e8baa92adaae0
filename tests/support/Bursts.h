#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace corvane::testing {

// A stretch of sound in a recording: from its first sample above the
// threshold to its last, with no longer quiet gap inside than the one asked
// for, and its energy (the sum of the squared samples).
struct Burst {
  std::size_t start = 0;
  std::size_t end = 0;  // one past the last loud sample
  double energy = 0;

  std::size_t length() const { return end - start; }
};

std::vector<Burst> burstsIn(std::span<const std::int16_t> samples, int threshold, std::size_t longestGap);

// How much louder the burst is than the reference, in decibels.
double decibelsAbove(const Burst& burst, const Burst& reference);

}  // namespace corvane::testing
