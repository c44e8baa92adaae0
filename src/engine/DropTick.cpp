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
  const int last = state.NextSlot - 1;
  for (int index = state.FirstLive; index <= last; ++index) {
    TDropWord& word = state.slot(index);
    DrawDropWord(word, imMain, true);
    if (word.Kind == kGone) continue;
    moveSlot(index);
    if (retireIfEscaped(index)) return;
  }

  // The empty slot at NextSlot ends this walk.
  while (state.FirstLive < GameState::kSlotCount && state.slot(state.FirstLive).Kind == kGone) {
    ++state.FirstLive;
  }

  if (state.FirstLive > state.StageTotal) {
    tmDrop.setEnabled(false);
    tmProduce.setEnabled(false);
    ++state.CurrentStage;
    if (state.CurrentStage > state.Stages.StageCount) {
      desktop_.showMessage("You won the game!");
      GameOver();
    } else {
      StartStage(state.CurrentStage);
    }
  }

  if (state.Target != 0) DrawTypedWord(state.slot(state.Target), imMain, state.TypedCount);
}

void TMainForm::moveSlot(int index) {
  TDropWord& word = state.slot(index);
  MoveDropWord(word);
  DrawDropWord(word, imMain, false);

  const auto slot = static_cast<std::uint16_t>(index);
  const auto length = static_cast<std::uint8_t>(word.Text.size());
  if (word.Kind == kRightDropper) {
    const DropCell at = GetDropCell(word);
    if (word.DropPoints[word.NextDrop] < at.X && word.NextDrop <= 5) {
      if (at.X < word.DropPoints[word.NextDrop + 1]) {
        DropFromDropper(slot, at.X, at.Y, static_cast<std::uint8_t>(length / 2), kRightDropper);
      }
      ++word.NextDrop;
    }
  } else if (word.Kind == kLeftDropper) {
    const DropCell at = GetDropCell(word);
    if (word.DropPoints[word.NextDrop] > at.X && word.NextDrop > 0) {
      if (at.X > word.DropPoints[word.NextDrop - 1]) {
        DropFromDropper(slot, at.X, at.Y, length, kLeftDropper);
      }
      --word.NextDrop;
    }
  } else if (word.Kind == kRiser) {
    const DropCell at = GetDropCell(word);
    if (word.DropPoints[word.NextDrop] > at.Y && word.NextDrop > 0) {
      LaunchFromRiser(slot, at.X, at.Y, static_cast<std::uint8_t>(roundHalfEven(length * 0.8)));
      --word.NextDrop;
    }
  }
}

// True when the last ground cell fell and the game is over.
bool TMainForm::retireIfEscaped(int index) {
  TDropWord& word = state.slot(index);
  if (!HasEscaped(word)) return false;

  const std::uint8_t kind = word.Kind;
  word.Kind = kGone;
  statistics_.wordMissed();
  DrawDropWord(word, imMain, false);
  if (state.Target == index) state.releaseTarget();
  if (isFaller(kind)) {
    const int firstCell = GetDropCell(word).X / 8 + 1;
    if (DamageGround(state.Ground, firstCell, static_cast<int>(word.Text.size()))) desktop_.beep();
    DrawGround(state.Ground, imMain);
    if (GroundDestroyed(state.Ground)) {
      GameOver();
      return true;
    }
  }
  ++state.Escapes;
  return false;
}

void TMainForm::DropFromDropper(std::uint16_t parent, std::uint16_t cx, std::uint16_t cy,
                                std::uint8_t lengthArgument, std::uint8_t parentKind) {
  if (state.StageTotal >= GameState::kStageSlots) return;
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
  if (state.StageTotal >= GameState::kStageSlots) return;
  const std::size_t longest = std::max<std::size_t>(longestLength, 5);
  std::string text = GenerateWord();
  if (text.empty()) return;
  if (text.size() > longest) text.resize(longest);

  const std::uint8_t kind = random_.real() > 0.5 ? kRightDropper : kLeftDropper;
  int x = cx;
  if (kind == kLeftDropper) x = cx + 8 * static_cast<int>(longest - text.size());
  placeSpawnedWord(text, kind, {static_cast<std::uint16_t>(x), cy}, parent);
}

void TMainForm::placeSpawnedWord(const std::string& text, std::uint8_t kind, DropCell at,
                                 int parentSlot) {
  const auto length = static_cast<std::uint8_t>(text.size());
  if (overlapsSameKind(kind, length, at, parentSlot)) return;
  TDropWord& word = state.slot(state.NextSlot);
  InitDropWord(word, at.X, at.Y, text, KindSpeed(kind), kind, random_);
  DrawDropWord(word, imMain, false);
  ++state.StageTotal;
  ++state.NextSlot;
}

}  // namespace corvane
