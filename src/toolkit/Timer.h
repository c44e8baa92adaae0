#pragma once

#include <functional>

#include "toolkit/Observable.h"

namespace corvane {

// A periodic timer. The backend calls fire() every interval while the timer
// is enabled; a headless test calls it by hand.
class Timer : public Observable {
 public:
  explicit Timer(int intervalMs) : interval_(intervalMs) {}

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  int interval() const { return interval_; }
  void setInterval(int intervalMs);

  void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
  // Runs the handler, but only while the timer is enabled: a tick queued just
  // before the game switched the timer off must not reach the game.
  void fire();

 private:
  std::function<void()> handler_;
  int interval_;
  bool enabled_ = false;
};

}  // namespace corvane
