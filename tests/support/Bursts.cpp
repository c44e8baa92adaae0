/*
 * Splits a recording into bursts of samples louder than the threshold, joining loud samples whose
 * quiet gap is at most longestGap. It then sums each burst's squared samples, including the quiet
 * ones inside it, and decibelsAbove compares two such energies as ten times their log ratio.
 */
#include "Bursts.h"

#include <cmath>
#include <cstdlib>

namespace corvane::testing {

std::vector<Burst> burstsIn(std::span<const std::int16_t> samples, int threshold, std::size_t longestGap) {
  std::vector<Burst> bursts;
  for (std::size_t at = 0; at < samples.size(); ++at) {
    if (std::abs(samples[at]) <= threshold) continue;
    // at - end counts the quiet samples since the last loud one: end 10 and at 13 is a gap of 3,
    // which joins the burst when longestGap is 3 or more.
    if (bursts.empty() || at - bursts.back().end > longestGap) bursts.push_back({at, at, 0});
    bursts.back().end = at + 1;
  }
  for (Burst& burst : bursts)
    for (std::size_t at = burst.start; at < burst.end; ++at) burst.energy += double(samples[at]) * samples[at];
  return bursts;
}

double decibelsAbove(const Burst& burst, const Burst& reference) {
  return 10 * std::log10(burst.energy / reference.energy);
}

}  // namespace corvane::testing
