/*
 * Produces the stage's words, one per tick of tmProduce, into the slot state.NextSlot. ProduceWord
 * takes a text whose first character no live word uses and decides whether a run of aimed fallers
 * is going. ChooseKind then spends one word of the stage row's quotas, and a start cell is picked
 * for that kind. The word is refused if it overlaps a live word of the same kind. A refused word
 * leaves NextSlot unchanged, so the next tick tries the same slot again.
 */
#include <string>

#include "engine/TMainForm.h"
#include "toolkit/Rounding.h"

namespace corvane {

namespace {

constexpr int kAttemptsPerWord = 20;
// Once few ground cells stand, a run of aimed fallers starts when a random
// draw passes this.
constexpr double kAimChance = 0.7;

}  // namespace

TStageInfo& TMainForm::currentRow() { return state.Stages[state.CurrentStage]; }
const TStageInfo& TMainForm::currentRow() const { return state.Stages[state.CurrentStage]; }

void TMainForm::tmProduceTimer() {
  if (!ProduceWord()) return;
  // The caption counts before the increment: with StageTotal 30, producing slot 30 shows Left: 0
  // and the timer then stops.
  lbLeftWords.setCaption("Left: " + std::to_string(state.StageTotal - state.NextSlot));
  ++state.NextSlot;
  if (state.NextSlot > state.StageTotal) tmProduce.setEnabled(false);
}

bool TMainForm::ProduceWord() {
  if (state.NextSlot > state.StageTotal) return false;
  const std::string text = GenerateWord();
  if (text.empty()) return false;

  const std::uint16_t fallersLeft = currentRow().FallerCount;
  if (state.AimedMode) {
    if (state.AimedLeft > 0) --state.AimedLeft;
  } else {
    std::uint8_t cell = 0;
    // An aimed run needs a standing cell, more fallers left than stage + 8 and a draw above
    // kAimChance; it then lasts stage + 5 words.
    if (PickStandingCell(state.Ground, cell, random_) && fallersLeft > state.CurrentStage + 8 &&
        random_.real() > kAimChance) {
      state.AimedMode = true;
      state.AimedLeft = static_cast<std::uint8_t>(state.CurrentStage + 5);
    }
  }
  // This is checked after the decrement, so the word that brings AimedLeft to 0 is no longer
  // aimed.
  if (state.AimedLeft == 0 || fallersLeft == 0) state.AimedMode = false;

  const std::uint8_t kind = ChooseKind(state.AimedMode);
  const auto length = static_cast<std::uint8_t>(text.size());
  const DropCell start = ChooseStartPosition(state.AimedMode, length, kind);
  if (overlapsSameKind(kind, length, start, 0)) return false;

  TDropWord& word = state.slot(state.NextSlot);
  InitDropWord(word, start.X, start.Y, text, KindSpeed(kind), kind, random_);
  DrawDropWord(word, imMain, false);
  return true;
}

bool TMainForm::overlapsSameKind(std::uint8_t kind, std::uint8_t length, DropCell at,
                                 int parentSlot) const {
  for (int index = state.FirstLive; index < state.NextSlot; ++index) {
    const TDropWord& other = state.slot(index);
    if (index != parentSlot && other.Kind == kind && Overlaps(other, length, at.X, at.Y)) return true;
  }
  return false;
}

std::string TMainForm::GenerateWord() {
  for (int attempt = 0; attempt < kAttemptsPerWord; ++attempt) {
    const std::string candidate =
        menu.Random1.checked() ? makeRandomCandidate() : makeListCandidate();
    // Up to kAttemptsPerWord candidates are tried; an empty string means this tick produces
    // nothing.
    if (!candidate.empty() && !firstCharacterTaken(candidate.front())) return candidate;
  }
  return {};
}

std::string TMainForm::makeRandomCandidate() {
  std::uint32_t longest = 6;
  if (menu.Amateur.checked()) longest = 4;
  if (menu.Meniac.checked()) longest = 9;
  if (menu.Qel.checked()) longest = 13;
  // Words are at least 2 characters long; of the level entries, the last checked one in this order
  // sets the limit.
  const std::uint32_t length = random_.below(longest - 1) + 2;
  std::string text;
  for (std::uint32_t i = 0; i < length; ++i) {
    text += static_cast<char>(random_.below(94) + 33);
  }
  return text;
}

// An empty result is a rejected candidate.
std::string TMainForm::makeListCandidate() {
  const TWordList& words = stageTakesBuiltInWords_ ? builtInWords_ : state.WordList;
  if (words.empty()) return {};
  std::string word = words[random_.below(static_cast<std::uint32_t>(words.size()))];
  // A lowercase ASCII first letter is capitalised when the draw exceeds 0.5. The length check
  // comes after: stage 6 allows 6 / 3 + 8 = 10 characters.
  if (random_.real() > 0.5 && word.front() >= 'a' && word.front() <= 'z') {
    word.front() = static_cast<char>(word.front() - 'a' + 'A');
  }
  if (word.size() > static_cast<std::size_t>(state.CurrentStage / 3 + 8)) return {};
  return word;
}

bool TMainForm::firstCharacterTaken(char first) const {
  for (int index = state.FirstLive; index < state.NextSlot; ++index) {
    const std::string& text = state.slot(index).Text;
    if (!text.empty() && text.front() == first) return true;
  }
  return false;
}

std::uint8_t TMainForm::ChooseKind(bool aimed) {
  TStageInfo& row = currentRow();
  std::uint16_t& fallers = row.FallerCount;
  std::uint16_t& gliders = row.GliderCount;
  std::uint16_t& droppers = row.DropperCount;
  std::uint16_t& special = row.SpecialCount;

  const auto pool = static_cast<std::uint16_t>(fallers + gliders + droppers);
  // Words refused for overlap have spent their quota, so the pool can run
  // dry while the stage still owes words: those come as plain fallers.
  if (pool == 0) return kFaller;

  // c picks a bucket: values up to fallers give a faller, the next gliders values a glider, and
  // the rest a dropper. An aimed word takes c = 1, the faller bucket.
  const std::uint32_t c = aimed ? 1 : random_.below(pool) + 1;
  if (c <= fallers) {
    --fallers;
    // After the decrement this is special over the fallers counted before it: 3 specials and 10
    // fallers give 3 / 10.
    const double specialChance = static_cast<double>(special) / (fallers + 1);
    if (random_.real() < specialChance) {
      if (special >= 4 && random_.real() < 0.2) {
        special -= 4;
        return kRapidFaller;
      }
      --special;
      return kFastFaller;
    }
    return kFaller;
  }
  if (c <= static_cast<std::uint32_t>(fallers) + gliders) {
    --gliders;
    return random_.real() > 0.5 ? kLeftGlider : kRightGlider;
  }
  // A riser costs five droppers and hands two gliders and two fallers back to the pool.
  if (random_.real() <= 0.05 && droppers >= 5) {
    droppers -= 5;
    gliders += 2;
    fallers += 2;
    return kRiser;
  }
  --droppers;
  return random_.real() > 0.5 ? kLeftDropper : kRightDropper;
}

DropCell TMainForm::ChooseStartPosition(bool aimed, std::uint8_t length, std::uint8_t kind) {
  const auto y = [](std::uint32_t value) { return static_cast<std::uint16_t>(value); };
  // X is in pixels, 8 per column; a word entering from the right starts with its last letter in
  // column 99.
  const auto fromRight = static_cast<std::uint16_t>((100 - length) * 8);
  switch (kind) {
    case kFaller:
    case kFastFaller:
    case kRapidFaller: {
      if (aimed) return {aimedFallerX(length), 0};
      const double v = random_.real() - 0.5;
      // w folds v into 0 to 1 with most of the weight near the edges. For example, v = -0.25 gives
      // w = 0.125, and a 5-letter word lands at roundHalfEven(94 * 0.125) = 12, x = 96.
      const double w = v > 0 ? 1 - v * v / 0.5 : v * v / 0.5;
      return {static_cast<std::uint16_t>(roundHalfEven((99 - length) * w) * 8), 0};
    }
    case kRightGlider: return {0, y(random_.below(468))};
    case kLeftGlider: return {fromRight, y(random_.below(468))};
    case kRightDropper: return {0, y(random_.below(80))};
    case kLeftDropper: return {fromRight, y(random_.below(80))};
    // Risers start on the bottom row at y 468, in the middle columns from 33.
    case kRiser: return {static_cast<std::uint16_t>(random_.below(33) * 8 + 264), 468};
    default: return {0, 0};
  }
}

std::uint16_t TMainForm::aimedFallerX(std::uint8_t length) {
  std::uint8_t cell = 0;
  // Typing may have rebuilt the ground since the run began; with too many
  // cells standing there is nothing to aim at, so the faller comes as usual.
  if (!PickStandingCell(state.Ground, cell, random_)) {
    // This call passes aimed as false, so it never comes back here.
    return ChooseStartPosition(false, length, kFaller).X;
  }
  const int offset = length > 1 ? static_cast<int>(random_.below(length - 1u)) : 0;
  // Example: cell 40, length 5 and offset 2 give column 37, x = 296. The clamps below pull words
  // near either edge back into the field.
  const int column = cell - offset - 1;
  if (column * 8 < 1) return 1;
  if (column + length > 99) return static_cast<std::uint16_t>((99 - length) * 8);
  return static_cast<std::uint16_t>(column * 8);
}

double TMainForm::KindSpeed(std::uint8_t kind) const {
  const TStageInfo& row = currentRow();
  switch (kind) {
    case kFaller: return row.FallerSpeed;
    // Fast, rapid and riser words move at 1.5, 2.4 and 1.8 times the row's faller speed.
    case kFastFaller: return 1.5 * row.FallerSpeed;
    case kRapidFaller: return 2.4 * row.FallerSpeed;
    case kRightGlider:
    case kLeftGlider: return row.GliderSpeed;
    case kRightDropper:
    case kLeftDropper: return row.DropperSpeed;
    case kRiser: return 1.8 * row.FallerSpeed;
    default: return 0.0;
  }
}

}  // namespace corvane
