#pragma once

#include <cstdint>

namespace corvane {

// Where the game takes its random numbers from. The real game has one
// seeded generator; a test hands out exact draws, so that every threshold
// and the order of the draws can be checked.
class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // random(n): a whole number in 0 .. n - 1.
  virtual std::uint32_t below(std::uint32_t n) = 0;
  // random: a real in [0, 1).
  virtual double real() = 0;
  // Seeds from the time of day; a source that was given its draws or a
  // fixed seed keeps them.
  virtual void seedFromClock() = 0;
  // A game's draws start afresh from a seed of their own, so that the game
  // can be played again from that seed alone; returns it. A source that
  // hands out given draws keeps them and returns 0.
  virtual std::uint64_t startGameDraws() = 0;
};

}  // namespace corvane
