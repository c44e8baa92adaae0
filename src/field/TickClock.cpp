/*
 * Keeps an anchor time and a due time. ticked and started set both, stopped freezes the current
 * fraction, and fraction interpolates linearly from that frozen value.
 */
#include "field/TickClock.h"

#include <algorithm>

namespace corvane {

void TickClock::ticked(Time now) {
  anchorFraction_ = 0;
  anchor_ = now;
  due_ = now + interval_;
}

void TickClock::started(Time now) {
  if (running_) return;
  running_ = true;
  anchor_ = now;
  due_ = now + interval_;
}

void TickClock::stopped(Time now) {
  if (!running_) return;
  anchorFraction_ = fraction(now);
  anchor_ = now;
  running_ = false;
}

double TickClock::fraction(Time now) const {
  if (!running_ || due_ <= anchor_) return anchorFraction_;
  const double passed = std::chrono::duration<double>(now - anchor_) / (due_ - anchor_);
  // Example: stopped at 0.4 and restarted, halfway to due gives 0.4 + 0.6 * 0.5 = 0.7.
  return anchorFraction_ + (1 - anchorFraction_) * std::clamp(passed, 0.0, 1.0);
}

}  // namespace corvane
