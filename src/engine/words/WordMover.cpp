/*
 * Runs the drop tick over the slots from firstLive up to the slot before nextSlot, a bound fixed
 * when the tick starts, so words released during the tick wait for the next one. moveSlot moves a
 * word and may call releaseFromDropper or launchFromRiser, which take text through releasedText
 * and place it through placeReleasedWord; that keeps stageTotal and nextSlot growing together.
 * retireIfEscaped then retires the word, and a game lost there ends the tick at once.
 */
#include "engine/words/WordMover.h"

#include <algorithm>

#include "engine/GameFlow.h"
#include "engine/GameState.h"
#include "engine/typing/TypingStatistics.h"
#include "engine/words/WordProducer.h"
#include "engine/words/WordSource.h"
#include "field/FieldColors.h"
#include "toolkit/RandomSource.h"
#include "toolkit/Rounding.h"
#include "toolkit/Sounds.h"
#include "toolkit/Timer.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane {

WordMover::WordMover(GameState& state, WordSource& words, WordProducer& producer, GameFlow& flow, Canvas& field,
                     const Timer& dropTimer, TypingStatistics& statistics, Sounds& sounds, RandomSource& random)
    : state_(state),
      words_(words),
      producer_(producer),
      flow_(flow),
      field_(field),
      dropTimer_(dropTimer),
      statistics_(statistics),
      sounds_(sounds),
      random_(random) {}

void WordMover::dropTick() {
  // Play time grows by the timer's interval on each tick.
  statistics_.played(static_cast<std::uint32_t>(dropTimer_.interval()));
  const int last = state_.nextSlot - 1;
  for (int index = state_.firstLive; index <= last; ++index) {
    DropWord& word = state_.slot(index);
    eraseWord(word, field_);
    if (word.kind == kGone) continue;
    moveSlot(index);
    // Returning here skips the firstLive walk, the stage check and the target drawing, because the
    // game is over.
    if (retireIfEscaped(index)) return;
  }

  // The empty slot at nextSlot ends this walk.
  while (state_.firstLive < GameState::kSlotCount && state_.slot(state_.firstLive).kind == kGone) {
    ++state_.firstLive;
  }
  // firstLive past stageTotal means every slot of the stage, released words included, is gone.
  if (state_.firstLive > state_.stageTotal) flow_.finishStage();

  if (state_.target != 0) drawTypedWord(state_.slot(state_.target), field_, state_.typedCount);
}

// A dropper passes a drop point when it is strictly beyond it, and releases
// only while it has not passed the next one too; a riser launches at each
// point it rises above, one a tick.
void WordMover::moveSlot(int index) {
  DropWord& word = state_.slot(index);
  moveWord(word);
  drawWord(word, field_);

  // Counted only for a release: every word moves every tick.
  const auto length = [&word] { return static_cast<std::uint8_t>(characterCount(word.text)); };
  const PixelPosition at = pixelPosition(word);
  if (word.kind == kRightDropper) {
    // The release happens only while the word is short of the next point, so a point that was
    // skipped releases nothing, but the index still moves on.
    if (word.dropPoints[word.nextDrop] < at.x && word.nextDrop <= 5) {
      if (at.x < word.dropPoints[word.nextDrop + 1]) {
        releaseFromDropper(index, at, static_cast<std::uint8_t>(length() / 2), kRightDropper);
      }
      ++word.nextDrop;
    }
  } else if (word.kind == kLeftDropper) {
    if (word.dropPoints[word.nextDrop] > at.x && word.nextDrop > 0) {
      if (at.x > word.dropPoints[word.nextDrop - 1]) releaseFromDropper(index, at, length(), kLeftDropper);
      --word.nextDrop;
    }
  } else if (word.kind == kRiser) {
    if (word.dropPoints[word.nextDrop] > at.y && word.nextDrop > 0) {
      // Example: an 8-letter riser launches words cut to round(6.4) = 6 letters; launchFromRiser
      // raises anything below 5 to 5.
      launchFromRiser(index, at, static_cast<std::uint8_t>(roundHalfEven(length() * 0.8)));
      --word.nextDrop;
    }
  }
}

bool WordMover::retireIfEscaped(int index) {
  DropWord& word = state_.slot(index);
  if (!hasEscaped(word)) return false;

  const std::uint8_t kind = word.kind;
  word.kind = kGone;
  statistics_.wordMissed(word.text);
  drawWord(word, field_);
  if (state_.target == index) state_.releaseTarget();
  if (isFaller(kind)) {
    // Cells are 8 pixels wide and counted from 1, so a word at x 40 starts on cell 6.
    const int firstCell = pixelPosition(word).x / 8 + 1;
    if (damageGround(state_.ground, firstCell, static_cast<int>(characterCount(word.text)))) {
      sounds_.play(SoundEffect::CellLost);
    }
    drawGround(state_.ground, field_);
    if (groundDestroyed(state_.ground)) {
      flow_.gameOver(GameEnding::GroundLost);
      return true;
    }
  }
  // A lost game returns before this line, so it is never counted as an escape.
  ++state_.escapes;
  return false;
}

void WordMover::releaseFromDropper(int parent, PixelPosition at, std::uint8_t lengthArgument,
                                   std::uint8_t parentKind) {
  // Example: a right dropper of 10 letters passes 5, giving words of max(2, 3) = 3 letters; a left
  // dropper passes 10, giving 5.
  const std::string text = releasedText(static_cast<std::size_t>(std::max(lengthArgument / 2, 3)));
  if (text.empty()) return;

  std::uint8_t kind = kFaller;
  // A first draw of at most 0.2 makes a faster word; a second draw above 0.1 makes it fast rather
  // than rapid.
  if (random_.real() <= 0.2) kind = random_.real() > 0.1 ? kFastFaller : kRapidFaller;

  const int length = static_cast<int>(characterCount(text));
  int x = 8 * (at.x / 8);
  // A left dropper's word is placed so it ends where a word of lengthArgument letters would end,
  // on the 8-pixel grid.
  if (parentKind == kLeftDropper) x = 8 * (at.x / 8 + lengthArgument - length);
  // A fast dropper near an edge would put the word partly outside the field.
  x = std::clamp(x, 0, kFieldWidth - 8 * length);
  placeReleasedWord(text, kind, {static_cast<std::uint16_t>(x), at.y}, parent);
}

void WordMover::launchFromRiser(int parent, PixelPosition at, std::uint8_t longestLength) {
  const std::size_t longest = std::max<std::size_t>(longestLength, 5);
  const std::string text = releasedText(longest);
  if (text.empty()) return;

  const std::uint8_t kind = random_.real() > 0.5 ? kRightDropper : kLeftDropper;
  int x = at.x;
  if (kind == kLeftDropper) x = at.x + 8 * static_cast<int>(longest - characterCount(text));
  placeReleasedWord(text, kind, {static_cast<std::uint16_t>(x), at.y}, parent);
}

std::string WordMover::releasedText(std::size_t longest) {
  // A stage at its slot limit releases nothing.
  if (state_.stageTotal >= GameState::kStageSlots) return {};
  return std::string(firstCharacters(words_.nextWord(), longest));
}

void WordMover::placeReleasedWord(const std::string& text, std::uint8_t kind, PixelPosition at, int parent) {
  // A word the producer turns down leaves stageTotal and nextSlot as they were.
  if (!producer_.placeWord(text, kind, at, parent)) return;
  ++state_.stageTotal;
  ++state_.nextSlot;
}

}  // namespace corvane
