/*
 * Both setters change state and notify observers only on a real change; fire runs the handler only
 * while the timer is enabled.
 */
#include "toolkit/Timer.h"

namespace corvane {

void Timer::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  changed();
}

void Timer::setInterval(int intervalMs) {
  if (interval_ == intervalMs) return;
  interval_ = intervalMs;
  changed();
}

void Timer::fire() {
  if (enabled_ && handler_) handler_();
}

}  // namespace corvane
