#include <algorithm>

#include "engine/TMainForm.h"
#include "toolkit/Rounding.h"

namespace corvane {

// One tick, in this order: every word of the stage is painted out, moved and
// drawn again, then droppers and risers release at their drop points, then
// words that left the field are retired. Words released in this tick lie
// beyond the range and first move in the next one. Then the run of gone
// words at the low end is skipped, a finished stage is closed, and the
// target is drawn with its typed part.
void TMainForm::tmDropTimer() {
  statistics_.played(static_cast<std::uint32_t>(tmDrop.interval()));
  const int last = state.nextSlot - 1;
  for (int index = state.firstLive; index <= last; ++index) {
    DropWord& word = state.slot(index);
    eraseWord(word, imMain);
    if (word.kind == kGone) continue;
    moveSlot(index);
    if (retireIfEscaped(index)) return;
  }

  // The empty slot at NextSlot ends this walk.
  while (state.firstLive < GameState::kSlotCount && state.slot(state.firstLive).kind == kGone) {
    ++state.firstLive;
  }

  if (state.firstLive > state.stageTotal) {
    tmDrop.setEnabled(false);
    tmProduce.setEnabled(false);
    ++state.currentStage;
    if (state.currentStage > state.stages.stageCount) {
      desktop_.showMessage("You won the game!");
      GameOver();
    } else {
      StartStage(state.currentStage);
    }
  }

  if (state.target != 0) drawTypedWord(state.slot(state.target), imMain, state.typedCount);
}

void TMainForm::moveSlot(int index) {
  DropWord& word = state.slot(index);
  moveWord(word);
  drawWord(word, imMain);

  const auto slot = static_cast<std::uint16_t>(index);
  const auto length = static_cast<std::uint8_t>(word.text.size());
  if (word.kind == kRightDropper) {
    const PixelPosition at = pixelPosition(word);
    if (word.dropPoints[word.nextDrop] < at.x && word.nextDrop <= 5) {
      if (at.x < word.dropPoints[word.nextDrop + 1]) {
        DropFromDropper(slot, at.x, at.y, static_cast<std::uint8_t>(length / 2), kRightDropper);
      }
      ++word.nextDrop;
    }
  } else if (word.kind == kLeftDropper) {
    const PixelPosition at = pixelPosition(word);
    if (word.dropPoints[word.nextDrop] > at.x && word.nextDrop > 0) {
      if (at.x > word.dropPoints[word.nextDrop - 1]) {
        DropFromDropper(slot, at.x, at.y, length, kLeftDropper);
      }
      --word.nextDrop;
    }
  } else if (word.kind == kRiser) {
    const PixelPosition at = pixelPosition(word);
    if (word.dropPoints[word.nextDrop] > at.y && word.nextDrop > 0) {
      LaunchFromRiser(slot, at.x, at.y, static_cast<std::uint8_t>(roundHalfEven(length * 0.8)));
      --word.nextDrop;
    }
  }
}

// True when the last ground cell fell and the game is over.
bool TMainForm::retireIfEscaped(int index) {
  DropWord& word = state.slot(index);
  if (!hasEscaped(word)) return false;

  const std::uint8_t kind = word.kind;
  word.kind = kGone;
  statistics_.wordMissed();
  drawWord(word, imMain);
  if (state.target == index) state.releaseTarget();
  if (isFaller(kind)) {
    const int firstCell = pixelPosition(word).x / 8 + 1;
    if (damageGround(state.ground, firstCell, static_cast<int>(word.text.size()))) desktop_.beep();
    drawGround(state.ground, imMain);
    if (groundDestroyed(state.ground)) {
      GameOver();
      return true;
    }
  }
  ++state.escapes;
  return false;
}

void TMainForm::DropFromDropper(std::uint16_t parent, std::uint16_t cx, std::uint16_t cy,
                                std::uint8_t lengthArgument, std::uint8_t parentKind) {
  if (state.stageTotal >= GameState::kStageSlots) return;
  const std::size_t longest = std::max(lengthArgument / 2, 3);
  std::string text = GenerateWord();
  if (text.empty()) return;
  if (text.size() > longest) text.resize(longest);

  std::uint8_t kind = kFaller;
  if (random_.real() <= 0.2) kind = random_.real() > 0.1 ? kFastFaller : kRapidFaller;

  const int length = static_cast<int>(text.size());
  int x = 8 * (cx / 8);
  if (parentKind == kLeftDropper) x = 8 * (cx / 8 + lengthArgument - length);
  // A fast dropper near an edge would put the word partly outside the field.
  x = std::clamp(x, 0, kFieldWidth - 8 * length);
  placeSpawnedWord(text, kind, {static_cast<std::uint16_t>(x), cy}, parent);
}

void TMainForm::LaunchFromRiser(std::uint16_t parent, std::uint16_t cx, std::uint16_t cy,
                                std::uint8_t longestLength) {
  if (state.stageTotal >= GameState::kStageSlots) return;
  const std::size_t longest = std::max<std::size_t>(longestLength, 5);
  std::string text = GenerateWord();
  if (text.empty()) return;
  if (text.size() > longest) text.resize(longest);

  const std::uint8_t kind = random_.real() > 0.5 ? kRightDropper : kLeftDropper;
  int x = cx;
  if (kind == kLeftDropper) x = cx + 8 * static_cast<int>(longest - text.size());
  placeSpawnedWord(text, kind, {static_cast<std::uint16_t>(x), cy}, parent);
}

void TMainForm::placeSpawnedWord(const std::string& text, std::uint8_t kind, PixelPosition at,
                                 int parentSlot) {
  const auto length = static_cast<std::uint8_t>(text.size());
  if (overlapsSameKind(kind, length, at, parentSlot)) return;
  DropWord& word = state.slot(state.nextSlot);
  initWord(word, at.x, at.y, text, KindSpeed(kind), kind, random_);
  drawWord(word, imMain);
  ++state.stageTotal;
  ++state.nextSlot;
}

}  // namespace corvane
