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
  if (!state.Playing || state.StageTotal == 0 || paused_) return;
  guarded([this, key] {
    if (state.Target != 0) {
      const std::string& text = state.slot(state.Target).Text;
      if (state.TypedCount < text.size() && key == text[state.TypedCount]) {
        ++state.TypedCount;
        statistics_.key(true);
        if (state.TypedCount == text.size()) completeTarget();
        return;
      }
      state.releaseTarget();
    }
    statistics_.key(lockOnto(key));
  });
}

bool TMainForm::lockOnto(char key) {
  bool locked = false;
  for (int index = state.FirstLive; index < state.NextSlot; ++index) {
    const TDropWord& word = state.slot(index);
    if (!isLive(word.Kind) || word.Text.empty() || word.Text.front() != key) continue;
    const std::uint8_t priority = lockPriority(word.Kind);
    if (priority <= state.TargetPriority) continue;
    state.Target = static_cast<std::uint16_t>(index);
    state.TypedCount = 1;
    state.TargetPriority = priority;
    locked = true;
    if (word.Text.size() == 1) completeOneLetterWord(index);
  }
  return locked;
}

int TMainForm::repairThreshold() const {
  if (menu.Auto1.checked()) return 3;
  if (menu.Amateur.checked()) return -1;
  if (menu.Meniac.checked()) return 2;
  if (menu.Qel.checked()) return 5;
  return 0;
}

void TMainForm::completeTarget() {
  TDropWord& word = state.slot(state.Target);
  const int length = static_cast<int>(word.Text.size());
  const int threshold = repairThreshold();
  if (length > threshold && word.Kind >= kFastFaller && word.Kind <= kRiser) {
    RepairGround(state.Ground, repairsFor(word.Kind, length - threshold), random_);
  }
  DrawGround(state.Ground, imMain);

  const std::uint32_t value = WordValue(word, static_cast<std::uint16_t>(tmProduce.interval()));
  state.Score += menu.Random1.checked() ? 4 * value : value;
  retireTypedWord(word);
}

// A one-letter word is typed the moment it is locked; it is worth nothing.
void TMainForm::completeOneLetterWord(int index) { retireTypedWord(state.slot(index)); }

void TMainForm::retireTypedWord(TDropWord& word) {
  word.Kind = kGone;
  DrawDropWord(word, imMain, false);
  lbScore.setCaption("Score: " + std::to_string(state.Score));
  ++state.Hits;
  statistics_.wordTyped();
  state.releaseTarget();
}

}  // namespace corvane
