#include "engine/TMainForm.h"

namespace corvane {

void TMainForm::Pause1Click() {
  if (paused_) {
    resume();
  } else {
    pause();
  }
}

void TMainForm::pauseForFocusLoss() {
  if (!paused_) pause();
}

// Only a running stage pauses: between stages the timers are off behind the
// stage's messages, and StartStage switches them on again.
void TMainForm::pause() {
  if (!state.playing || !tmDrop.enabled()) return;
  paused_ = true;
  producingBeforePause_ = tmProduce.enabled();
  tmProduce.setEnabled(false);
  tmDrop.setEnabled(false);
  menu.Pause1.setChecked(true);
}

void TMainForm::resume() {
  endPause();
  tmProduce.setEnabled(producingBeforePause_);
  tmDrop.setEnabled(true);
}

void TMainForm::endPause() {
  paused_ = false;
  menu.Pause1.setChecked(false);
}

}  // namespace corvane
