/*
 * Turns each produce-timer tick into at most one new word: a text from WordSource, a kind drawn
 * from the current stage row's quotas, a start position for that kind, then placeWord, which
 * refuses a spot that a live word of the same kind covers. followAimedRun must update the
 * aimed-run state in GameState before chooseKind reads it. Only a placed word advances nextSlot
 * and the words-left label, and the timer stops once nextSlot passes stageTotal.
 */
#include "engine/words/WordProducer.h"

#include "engine/GameState.h"
#include "engine/scores/StatusLabels.h"
#include "engine/words/WordSource.h"
#include "toolkit/RandomSource.h"
#include "toolkit/Rounding.h"
#include "toolkit/Timer.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane {

namespace {

// Once few ground cells stand, a run of aimed fallers starts when a random
// draw passes this.
constexpr double kAimChance = 0.7;

}  // namespace

WordProducer::WordProducer(GameState& state, WordSource& words, Canvas& field, Timer& produceTimer,
                           StatusLabels& labels, RandomSource& random)
    : state_(state), words_(words), field_(field), produceTimer_(produceTimer), labels_(labels), random_(random) {}

void WordProducer::produceTick() {
  // A refused word leaves nextSlot as it was, so the same slot is tried again at the next tick; a
  // quota that chooseKind spent is not given back.
  if (!produceWord()) return;
  // Counts the words still to come after this one: with stageTotal 20, slot 1 shows 19 and slot 20
  // shows 0.
  labels_.setWordsLeft(state_.stageTotal - state_.nextSlot);
  ++state_.nextSlot;
  if (state_.nextSlot > state_.stageTotal) produceTimer_.setEnabled(false);
}

bool WordProducer::produceWord() {
  if (state_.nextSlot > state_.stageTotal) return false;
  const std::string text = words_.nextWord();
  // Twenty refused candidates give an empty text, and then no quota and no aimed-run step is
  // spent.
  if (text.empty()) return false;

  followAimedRun();
  const std::uint8_t kind = chooseKind(state_.aimedMode);
  const auto length = static_cast<std::uint8_t>(characterCount(text));
  return placeWord(text, kind, startPosition(state_.aimedMode, length, kind), 0);
}

// A run starts while few ground cells stand, with more than stage + 8
// fallers left and a draw above 0.7; it ends after stage + 5 words, or with
// the stage's fallers.
void WordProducer::followAimedRun() {
  const std::uint16_t fallersLeft = state_.currentRow().fallerCount;
  if (state_.aimedMode) {
    // With stage 3 a run starts at aimedLeft 8 and that word is aimed; seven more calls stay aimed
    // and the eighth reaches 0 and ends the run. Words refused for overlap count as well.
    if (state_.aimedLeft > 0) --state_.aimedLeft;
  } else {
    std::uint8_t cell = 0;
    if (pickStandingCell(state_.ground, cell, random_) && fallersLeft > state_.currentStage + 8 &&
        random_.real() > kAimChance) {
      state_.aimedMode = true;
      state_.aimedLeft = static_cast<std::uint8_t>(state_.currentStage + 5);
    }
  }
  if (state_.aimedLeft == 0 || fallersLeft == 0) state_.aimedMode = false;
}

bool WordProducer::placeWord(const std::string& text, std::uint8_t kind, PixelPosition at, int parentSlot) {
  if (overlapsSameKind(kind, static_cast<std::uint8_t>(characterCount(text)), at, parentSlot)) return false;
  // nextSlot is not advanced here; produceTick does that for the words it produces.
  DropWord& word = state_.slot(state_.nextSlot);
  initWord(word, at.x, at.y, text, kindSpeed(kind), kind, random_);
  drawWord(word, field_);
  return true;
}

bool WordProducer::overlapsSameKind(std::uint8_t kind, std::uint8_t length, PixelPosition at, int parentSlot) const {
  for (int index = state_.firstLive; index < state_.nextSlot; ++index) {
    const DropWord& other = state_.slot(index);
    // Only same-kind words block a spot; words of different kinds may lie over each other.
    if (index != parentSlot && other.kind == kind && overlaps(other, length, at.x, at.y)) return true;
  }
  return false;
}

std::uint8_t WordProducer::chooseKind(bool aimed) {
  StageRow& row = state_.currentRow();
  std::uint16_t& fallers = row.fallerCount;
  std::uint16_t& gliders = row.gliderCount;
  std::uint16_t& droppers = row.dropperCount;
  std::uint16_t& special = row.specialCount;

  const auto pool = static_cast<std::uint16_t>(fallers + gliders + droppers);
  // Words refused for overlap have spent their quota, so the pool can run
  // dry while the stage still owes words: those come as plain fallers.
  if (pool == 0) return kFaller;

  // c is uniform over 1..pool, so 6 fallers, 3 gliders and 1 dropper give 60%, 30% and 10%. An
  // aimed run takes c = 1, always a faller.
  const std::uint32_t c = aimed ? 1 : random_.below(pool) + 1;
  if (c <= fallers) {
    --fallers;
    // The divisor is the faller count before the decrement: 10 fallers and 3 specials give 3/10.
    // Once specials reach the fallers left, every faller is special.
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
  // A riser costs five droppers but gives back two gliders and two fallers.
  if (random_.real() <= 0.05 && droppers >= 5) {
    droppers -= 5;
    gliders += 2;
    fallers += 2;
    return kRiser;
  }
  --droppers;
  return random_.real() > 0.5 ? kLeftDropper : kRightDropper;
}

PixelPosition WordProducer::startPosition(bool aimed, std::uint8_t length, std::uint8_t kind) {
  const auto y = [](std::uint32_t value) { return static_cast<std::uint16_t>(value); };
  const auto fromRight = static_cast<std::uint16_t>((100 - length) * 8);
  switch (kind) {
    case kFaller:
    case kFastFaller:
    case kRapidFaller: {
      if (aimed) return {aimedFallerX(length), 0};
      const double v = random_.real() - 0.5;
      // Maps v in [-0.5, 0.5) to w in [0, 1), crowding starts towards both edges. v = -0.3 gives w
      // 0.18, so a 9-character word takes column round(90 x 0.18) = 16, x 128; v = 0.3 gives 0.82,
      // column 74.
      const double w = v > 0 ? 1 - v * v / 0.5 : v * v / 0.5;
      return {static_cast<std::uint16_t>(roundHalfEven((99 - length) * w) * 8), 0};
    }
    case kRightGlider: return {0, y(random_.below(468))};
    case kLeftGlider: return {fromRight, y(random_.below(468))};
    case kRightDropper: return {0, y(random_.below(80))};
    case kLeftDropper: return {fromRight, y(random_.below(80))};
    // Risers start at x 264 to 520 in whole cells, on y 468, whose 12-pixel height reaches the
    // ground top at 480.
    case kRiser: return {static_cast<std::uint16_t>(random_.below(33) * 8 + 264), 468};
    default: return {0, 0};
  }
}

std::uint16_t WordProducer::aimedFallerX(std::uint8_t length) {
  std::uint8_t cell = 0;
  // Typing may have rebuilt the ground since the run began; with too many
  // cells standing there is nothing to aim at, so the faller comes as usual.
  if (!pickStandingCell(state_.ground, cell, random_)) {
    return startPosition(false, length, kFaller).x;
  }
  // offset lies in 0..length-2: cell 40 and a 6-character word give columns 39 down to 35, x 312
  // to 280. A 1-character word takes column cell - 1.
  const int offset = length > 1 ? static_cast<int>(random_.below(length - 1u)) : 0;
  const int column = cell - offset - 1;
  if (column * 8 < 1) return 1;
  if (column + length > 99) return static_cast<std::uint16_t>((99 - length) * 8);
  return static_cast<std::uint16_t>(column * 8);
}

double WordProducer::kindSpeed(std::uint8_t kind) const {
  const StageRow& row = state_.currentRow();
  switch (kind) {
    case kFaller: return row.fallerSpeed;
    case kFastFaller: return 1.5 * row.fallerSpeed;
    case kRapidFaller: return 2.4 * row.fallerSpeed;
    case kRightGlider:
    case kLeftGlider: return row.gliderSpeed;
    case kRightDropper:
    case kLeftDropper: return row.dropperSpeed;
    case kRiser: return 1.8 * row.fallerSpeed;
    default: return 0.0;
  }
}

}  // namespace corvane
