#include "toolkit/Random.h"

#include <chrono>

namespace corvane {

void Random::seed(std::uint64_t seed) {
  engine_.seed(seed);
  fixed_ = true;
}

void Random::seedFromClock() {
  if (fixed_) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  engine_.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

std::uint64_t Random::startGameDraws() {
  const std::uint64_t gameSeed = engine_();
  engine_.seed(gameSeed);
  return gameSeed;
}

std::uint32_t Random::below(std::uint32_t n) {
  if (n == 0) return 0;
  // Multiply-shift maps 64 random bits onto 0 .. n - 1 without modulo bias
  // worth speaking of at these small n.
  const unsigned __int128 wide = static_cast<unsigned __int128>(engine_()) * n;
  return static_cast<std::uint32_t>(wide >> 64);
}

double Random::real() {
  // The top 53 bits give every double in [0, 1) on a 2^-53 grid.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace corvane
