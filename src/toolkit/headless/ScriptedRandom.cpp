/*
 * Serves queued draws front to back: each below or real call counts one draw, pops one entry and
 * checks its sort and range. A disagreement is logged under the draw's number instead of thrown,
 * so the game keeps running and report lists every problem at the end.
 */
#include "toolkit/headless/ScriptedRandom.h"

#include <sstream>

namespace corvane {

ScriptedRandom& ScriptedRandom::queueBelow(std::uint32_t n, std::uint32_t value) {
  if (value >= n) {
    // An impossible value is logged when queued but still queued, so the draws after it keep their
    // places.
    mismatches_.push_back("queued " + describe({true, n, value, 0.0}) + ", which below(n) never gives");
  }
  queue_.push_back({true, n, value, 0.0});
  return *this;
}

ScriptedRandom& ScriptedRandom::queueReal(double value) {
  if (!(value >= 0.0 && value < 1.0)) {
    mismatches_.push_back("queued " + describe({false, 0, 0, value}) + ", outside [0, 1)");
  }
  queue_.push_back({false, 0, 0, value});
  return *this;
}

std::uint32_t ScriptedRandom::below(std::uint32_t n) {
  const std::string asked = "below(" + std::to_string(n) + ")";
  ++taken_;
  if (queue_.empty()) {
    mismatch(asked, "nothing queued");
    return 0;
  }
  const Draw draw = queue_.front();
  queue_.pop_front();
  if (!draw.whole) {
    mismatch(asked, describe(draw) + " queued");
    return 0;
  }
  // A wrong n is logged, yet the value is still used when it fits the asked range; e.g. a queued
  // below(6) = 5 answering below(4) returns 0.
  if (draw.n != n) mismatch(asked, describe(draw) + " queued");
  return draw.value < n ? draw.value : 0;
}

double ScriptedRandom::real() {
  ++taken_;
  if (queue_.empty()) {
    mismatch("real()", "nothing queued");
    return 0.0;
  }
  const Draw draw = queue_.front();
  queue_.pop_front();
  if (draw.whole) {
    mismatch("real()", describe(draw) + " queued");
    return 0.0;
  }
  return draw.real;
}

std::string ScriptedRandom::report() const {
  std::ostringstream out;
  for (const std::string& line : mismatches_) out << line << '\n';
  for (const Draw& draw : queue_) out << "never taken: " << describe(draw) << '\n';
  return out.str();
}

void ScriptedRandom::reset() {
  queue_.clear();
  mismatches_.clear();
  taken_ = 0;
}

std::string ScriptedRandom::describe(const Draw& draw) {
  std::ostringstream out;
  // Seventeen significant digits print a double precisely enough to tell it from its neighbours.
  out.precision(17);
  if (draw.whole) {
    out << "below(" << draw.n << ") = " << draw.value;
  } else {
    out << "real() = " << draw.real;
  }
  return out.str();
}

void ScriptedRandom::mismatch(const std::string& asked, const std::string& problem) {
  mismatches_.push_back("draw " + std::to_string(taken_) + ": the game asked " + asked + ", " + problem);
}

}  // namespace corvane
