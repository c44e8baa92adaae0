/*
 * Turns keystrokes into typing. A key either advances the locked word, or else locks the
 * highest-priority live word that starts with it. A word typed to its end is retired and adds its
 * value to the score; for the harder kinds it first rebuilds ground cells. Every key is counted in
 * the statistics as correct or not. The lock lives in state.target, state.typedCount and
 * state.targetPriority.
 */
#include <cstdlib>
#include <string>

#include "engine/TMainForm.h"

namespace corvane {

namespace {

// Which word a first keystroke locks when several share it: the harder the
// kind, the higher.
std::uint8_t lockPriority(std::uint8_t kind) {
  switch (kind) {
    case kFaller: return 8;
    case kFastFaller: return 9;
    case kRapidFaller: return 10;
    case kRightGlider:
    case kLeftGlider: return 5;
    case kRightDropper:
    case kLeftDropper: return 7;
    case kRiser: return 6;
    default: return 0;
  }
}

// Ground cells rebuilt for a word d letters past the setting's threshold.
int repairsFor(std::uint8_t kind, int d) {
  // Integer division makes short overruns worth nothing: a riser 4 letters past the threshold
  // rebuilds 2 * 5 / 5 = 2 cells, and a fast faller 6 past rebuilds 1.
  switch (kind) {
    case kFastFaller: return (d - 1) / 5;
    case kRapidFaller: return d / 3;
    case kRightGlider:
    case kLeftGlider: return (d - 1) / 4;
    case kRightDropper:
    case kLeftDropper: return std::abs(d - 2) / 3;
    case kRiser: return 2 * (d + 1) / 5;
    default: return 0;
  }
}

}  // namespace

void TMainForm::FormKeyPress(char key) {
  // Between games the field holds a finished stage: nothing there to type.
  if (!state.playing || state.stageTotal == 0 || paused_) return;
  guarded([this, key] {
    if (state.target != 0) {
      const std::string& text = state.slot(state.target).text;
      // A wrong key releases the lock and falls through, so the same key may then lock a different
      // word.
      if (state.typedCount < text.size() && key == text[state.typedCount]) {
        ++state.typedCount;
        statistics_.key(true);
        if (state.typedCount == text.size()) completeTarget();
        return;
      }
      state.releaseTarget();
    }
    statistics_.key(lockOnto(key));
  });
}

bool TMainForm::lockOnto(char key) {
  bool locked = false;
  for (int index = state.firstLive; index < state.nextSlot; ++index) {
    const DropWord& word = state.slot(index);
    if (!isLive(word.kind) || word.text.empty() || word.text.front() != key) continue;
    const std::uint8_t priority = lockPriority(word.kind);
    // Only a strictly higher priority takes over, so among equals the lowest slot keeps the lock.
    if (priority <= state.targetPriority) continue;
    state.target = static_cast<std::uint16_t>(index);
    state.typedCount = 1;
    state.targetPriority = priority;
    locked = true;
    if (word.text.size() == 1) completeOneLetterWord(index);
  }
  return locked;
}

int TMainForm::repairThreshold() const {
  // The first checked entry in this order wins; with none checked the threshold is 0.
  if (menu.Auto1.checked()) return 3;
  if (menu.Amateur.checked()) return -1;
  if (menu.Meniac.checked()) return 2;
  if (menu.Qel.checked()) return 5;
  return 0;
}

void TMainForm::completeTarget() {
  DropWord& word = state.slot(state.target);
  const int length = static_cast<int>(word.text.size());
  const int threshold = repairThreshold();
  // Example: with Auto1 checked, a 7-letter riser is 4 past the threshold of 3 and rebuilds 2
  // cells.
  if (length > threshold && word.kind >= kFastFaller && word.kind <= kRiser) {
    repairGround(state.ground, repairsFor(word.kind, length - threshold), random_);
  }
  drawGround(state.ground, imMain);

  const std::uint32_t value = wordValue(word, static_cast<std::uint16_t>(tmProduce.interval()));
  // Words are worth four times as much while Random1 is checked.
  state.score += menu.Random1.checked() ? 4 * value : value;
  retireTypedWord(word);
}

// A one-letter word is typed the moment it is locked; it is worth nothing.
void TMainForm::completeOneLetterWord(int index) { retireTypedWord(state.slot(index)); }

void TMainForm::retireTypedWord(DropWord& word) {
  word.kind = kGone;
  drawWord(word, imMain);
  lbScore.setText("Score: " + std::to_string(state.score));
  ++state.hits;
  statistics_.wordTyped();
  state.releaseTarget();
}

}  // namespace corvane
