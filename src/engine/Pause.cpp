#include "engine/Pause.h"

#include "engine/GameState.h"
#include "engine/typing/TypingStatistics.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Timer.h"

namespace corvane {

Pause::Pause(const GameState& state, Timer& produceTimer, Timer& dropTimer, MenuItem& pauseItem,
             TypingStatistics& statistics)
    : state_(state),
      produceTimer_(produceTimer),
      dropTimer_(dropTimer),
      pauseItem_(pauseItem),
      statistics_(statistics) {}

void Pause::toggle() {
  if (active_) {
    resume();
  } else {
    begin();
  }
}

// Only a running stage pauses: between stages the timers are off behind the
// stage's messages, and the next stage switches them on again.
void Pause::begin() {
  if (!state_.playing || !dropTimer_.enabled()) return;
  active_ = true;
  producingBefore_ = produceTimer_.enabled();
  produceTimer_.setEnabled(false);
  dropTimer_.setEnabled(false);
  pauseItem_.setChecked(true);
  statistics_.stopWordClock();
  if (switched) switched(true);
}

void Pause::resume() {
  if (switched) switched(false);
  end();
  produceTimer_.setEnabled(producingBefore_);
  dropTimer_.setEnabled(true);
}

void Pause::end() {
  active_ = false;
  pauseItem_.setChecked(false);
}

}  // namespace corvane
