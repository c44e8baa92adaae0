#pragma once

#include <cstdint>

#include "toolkit/Random.h"
#include "toolkit/RandomSource.h"

namespace corvane {

// The game's generator for a game played again: its draws start from the
// recorded game's seed.
class ReplayRandom : public RandomSource {
 public:
  explicit ReplayRandom(std::uint64_t gameSeed) : gameSeed_(gameSeed) {}

  std::uint32_t below(std::uint32_t n) override { return random_.below(n); }
  double real() override { return random_.real(); }
  void seedFromClock() override {}
  std::uint64_t startGameDraws() override {
    random_.seed(gameSeed_);
    return gameSeed_;
  }

 private:
  Random random_;
  std::uint64_t gameSeed_;
};

}  // namespace corvane
