#include "engine/typing/Typing.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "engine/GameSettings.h"
#include "engine/GameState.h"
#include "engine/scores/StatusLabels.h"
#include "engine/typing/TypingStatistics.h"
#include "toolkit/Sounds.h"
#include "toolkit/Timer.h"
#include "toolkit/text/Utf8Text.h"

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

// Random strings are worth four times as much as list words.
constexpr std::uint32_t kRandomStringFactor = 4;

constexpr char32_t kSpace = U' ';
constexpr char32_t kEnter = 13;

}  // namespace

Typing::Typing(GameState& state, const GameSettings& settings, Canvas& field, StatusLabels& labels,
               const Timer& produceTimer, TypingStatistics& statistics, Sounds& sounds, RandomSource& random)
    : state_(state),
      settings_(settings),
      field_(field),
      labels_(labels),
      produceTimer_(produceTimer),
      statistics_(statistics),
      sounds_(sounds),
      random_(random) {}

void Typing::keyTyped(char32_t key, std::int64_t atMs) {
  // Between games the field holds a finished stage: nothing there to type.
  if (!state_.playing || state_.stageTotal == 0) return;
  const bool afterWord = std::exchange(wordJustFinished_, false);
  // The character the word being typed wanted next, for the key statistics.
  std::optional<char32_t> expected;
  std::string_view mistypedWord;
  if (state_.target != 0) {
    const std::string& text = state_.slot(state_.target).text;
    const char32_t next = characterAt(text, state_.typedCount);
    if (next != 0 && key == next) {
      ++state_.typedCount;
      statistics_.wordKey(key, atMs);
      if (characterAt(text, state_.typedCount) == 0) completeTarget();
      return;
    }
    if (next != 0) {
      expected = next;
      mistypedWord = text;
    }
    state_.releaseTarget();
  }
  // The game's rules see the key all the same: it may lock a word.
  if (lockOnto(key)) {
    statistics_.lockingKey(key, atMs);
  } else if (!(afterWord && (key == kSpace || key == kEnter))) {
    statistics_.mistake(expected, key);
    if (expected) statistics_.wordMistyped(mistypedWord);
    sounds_.play(SoundEffect::Mistype);
  }
}

// Every key scans the whole stage: the state is held in a local so that the
// loop keeps its bounds in registers.
bool Typing::lockOnto(char32_t key) {
  GameState& state = state_;
  bool locked = false;
  for (int index = state.firstLive; index < state.nextSlot; ++index) {
    const DropWord& word = state.slot(index);
    if (!isLive(word.kind) || word.firstCharacter != key) continue;
    const std::uint8_t priority = lockPriority(word.kind);
    if (priority <= state.targetPriority) continue;
    state.target = static_cast<std::uint16_t>(index);
    state.typedCount = 1;
    state.targetPriority = priority;
    locked = true;
    if (characterCount(word.text) == 1) completeOneLetterWord(index);
  }
  return locked;
}

// List words rebuild ground past 3 letters whatever the level; random
// strings past a length that grows with the level.
int Typing::repairThreshold() const {
  if (!settings_.randomStrings()) return 3;
  switch (settings_.level) {
    case Level::Amateur: return -1;
    case Level::Meniac: return 2;
    case Level::Qel: return 5;
    case Level::Professional: break;
  }
  return 0;
}

void Typing::completeTarget() {
  DropWord& word = state_.slot(state_.target);
  const int length = static_cast<int>(characterCount(word.text));
  const int threshold = repairThreshold();
  bool rebuilt = false;
  if (length > threshold && word.kind >= kFastFaller && word.kind <= kRiser) {
    rebuilt = repairGround(state_.ground, repairsFor(word.kind, length - threshold), random_);
  }
  drawGround(state_.ground, field_);

  const std::uint32_t value = wordValue(word, static_cast<std::uint16_t>(produceTimer_.interval()));
  state_.score += settings_.randomStrings() ? kRandomStringFactor * value : value;
  retireTypedWord(word);
  if (rebuilt) sounds_.play(SoundEffect::CellRebuilt);
}

// A one-letter word is typed the moment it is locked; it is worth nothing.
void Typing::completeOneLetterWord(int index) { retireTypedWord(state_.slot(index)); }

void Typing::retireTypedWord(DropWord& word) {
  word.kind = kGone;
  drawWord(word, field_);
  labels_.setScore(state_.score);
  ++state_.hits;
  statistics_.wordTyped(word.text);
  sounds_.play(SoundEffect::Hit);
  state_.releaseTarget();
  wordJustFinished_ = true;
  if (wordTyped) wordTyped(word.text);
}

}  // namespace corvane
