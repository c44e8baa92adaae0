#pragma once

#include <chrono>

namespace corvane {

// How far the field is from one drop tick to the next, for showing words
// between their moves. It is told when a tick moved the words and when the
// drop timer stops and starts again; the time always comes from the caller,
// so a test can drive it.
//
// The fraction runs from 0 at a tick to 1 when the next tick is due and
// waits there for a late tick. While the timer is off (pause, a stage's
// messages, game over) it holds still, and when the timer starts again it
// goes on from where it stopped to reach 1 as the first new tick comes, so
// no word jumps back and none jumps ahead.
class TickClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit TickClock(std::chrono::microseconds interval) : interval_(interval) {}

  // The time from one tick to the next from the next tick on: a replay
  // watched at twice the speed ticks twice as often.
  void setInterval(std::chrono::microseconds interval) { interval_ = interval; }

  // A tick has just moved the words.
  void ticked(Time now);
  // The drop timer starts; its first tick comes one interval from now.
  void started(Time now);
  void stopped(Time now);

  bool running() const { return running_; }
  double fraction(Time now) const;

 private:
  std::chrono::microseconds interval_;
  bool running_ = false;
  // The fraction at the anchor, and the time it reaches 1.
  double anchorFraction_ = 0;
  Time anchor_{};
  Time due_{};
};

}  // namespace corvane
