#pragma once

#include <functional>

namespace corvane {

class MenuItem;
class Timer;
class TypingStatistics;
struct GameState;

// A pause: a running stage stands still with both timers off, and goes on
// with exactly the timers that ran. The Pause menu entry is checked while
// it lasts, and the time it lasts is no typing time. It touches the two
// timers, that entry and the clock of the word being typed.
class Pause {
 public:
  Pause(const GameState& state, Timer& produceTimer, Timer& dropTimer, MenuItem& pauseItem,
        TypingStatistics& statistics);

  bool isActive() const { return active_; }
  // The Pause command: pauses a running stage, resumes a paused one.
  void toggle();
  // Pauses a running stage; anything else, a paused stage included, stays
  // as it is.
  void begin();
  void resume();
  // The game ended: the pause is over, and the timers stay off.
  void end();

  // Told when a running stage pauses (true) and when it goes on (false).
  std::function<void(bool paused)> switched;

 private:
  const GameState& state_;
  Timer& produceTimer_;
  Timer& dropTimer_;
  MenuItem& pauseItem_;
  TypingStatistics& statistics_;
  bool active_ = false;
  bool producingBefore_ = false;
};

}  // namespace corvane
