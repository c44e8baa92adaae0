#pragma once

#include <cstdint>
#include <random>

#include "toolkit/RandomSource.h"

namespace corvane {

// The program's one random generator. Every draw of the game goes through
// one object of this class, seeded once: from the time of day in a real run,
// from a fixed number in a test or a replay.
class Random : public RandomSource {
 public:
  Random() = default;
  explicit Random(std::uint64_t seed) { this->seed(seed); }

  // A fixed seed, for a test or a replay; it wins over the clock.
  void seed(std::uint64_t seed);
  // Seeds from the time of day, unless a fixed seed was given.
  void seedFromClock() override;
  // The game's seed is the generator's next draw, so a fixed seed still
  // brings the same games one after another.
  std::uint64_t startGameDraws() override;

  // random(n): uniform in 0 .. n - 1; 0 when n is 0.
  std::uint32_t below(std::uint32_t n) override;
  // random: uniform in [0, 1).
  double real() override;

 private:
  std::mt19937_64 engine_;
  bool fixed_ = false;
};

}  // namespace corvane
