#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "toolkit/RandomSource.h"

namespace corvane {

// A random source that hands out the exact draws a test queued, in order.
// Each queued whole number states the n of the below(n) it answers, so a
// draw from the wrong range is caught as surely as one of the wrong sort or
// one nobody queued. Every such mismatch is recorded with the draw's number;
// a test fails on report() unless it is empty.
class ScriptedRandom : public RandomSource {
 public:
  // The next draw is below(n) and gives value.
  ScriptedRandom& queueBelow(std::uint32_t n, std::uint32_t value);
  // The next draw is real() and gives value.
  ScriptedRandom& queueReal(double value);

  std::uint32_t below(std::uint32_t n) override;
  double real() override;
  // A script needs no seed.
  void seedFromClock() override {}
  std::uint64_t startGameDraws() override { return 0; }

  // True when every queued draw was taken.
  bool usedUp() const { return queue_.empty(); }
  const std::vector<std::string>& mismatches() const { return mismatches_; }
  // Every mismatch and every draw queued but never taken, one a line;
  // empty when the game drew exactly what was queued.
  std::string report() const;
  // Forgets what is queued and what went wrong.
  void reset();

 private:
  struct Draw {
    bool whole;
    std::uint32_t n;
    std::uint32_t value;
    double real;
  };
  static std::string describe(const Draw& draw);
  void mismatch(const std::string& asked, const std::string& problem);

  std::deque<Draw> queue_;
  std::vector<std::string> mismatches_;
  int taken_ = 0;
};

}  // namespace corvane
