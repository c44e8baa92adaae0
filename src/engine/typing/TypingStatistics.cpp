/*
 * Gathers a game's counters into the last StageStatistics of the list and into the per-key and
 * per-word maps, calling changed() after each event so observers hear of it. Stage counters need a
 * startStage first; before it, keys still reach the key map through lockingKey and mistake.
 * lastWordKeyMs_ is the clock shared between a word's keys: a locking key sets it, each wordKey
 * measures from it and resets it, and a mistake or a new stage clears it.
 */
#include "engine/typing/TypingStatistics.h"

#include <algorithm>
#include <cstdint>

namespace corvane {

namespace {

constexpr double kKeysPerWord = 5.0;
constexpr double kMsPerMinute = 60000.0;

double wordsPerMinute(std::uint64_t keys, std::uint64_t ms) {
  // No time yet gives 0 rather than a division by zero.
  if (ms == 0) return 0.0;
  // Example: 50 keys in 30000 ms are 10 words in half a minute, so 20 WPM.
  return static_cast<double>(keys) / kKeysPerWord / (static_cast<double>(ms) / kMsPerMinute);
}

}  // namespace

double StageStatistics::typingSpeed() const { return wordsPerMinute(wordKeys, wordKeysMs); }

double StageStatistics::netRate() const { return wordsPerMinute(correctKeys, playedMs); }

double StageStatistics::accuracy() const {
  if (keys == 0) return 1.0;
  return static_cast<double>(correctKeys) / keys;
}

void TypingStatistics::startGame() {
  stages_.clear();
  keys_.clear();
  words_.clear();
  changed();
}

void TypingStatistics::startStage(std::uint16_t stage) {
  stages_.push_back({});
  stages_.back().stage = stage;
  // Without this the first key of the new stage would measure the gap across the stage change.
  stopWordClock();
  changed();
}

StageStatistics* TypingStatistics::current() { return stages_.empty() ? nullptr : &stages_.back(); }

void TypingStatistics::lockingKey(char32_t key, std::int64_t atMs) {
  if (StageStatistics* stage = current()) {
    ++stage->keys;
    ++stage->correctKeys;
  }
  // The locking key carries no interval: it starts the word's clock instead of ending a gap.
  keys_.hit(key, std::nullopt);
  lastWordKeyMs_ = atMs;
  changed();
}

void TypingStatistics::wordKey(char32_t key, std::int64_t atMs) {
  StageStatistics* stage = current();
  // Without a stage nothing is counted at all, not even in the key map, unlike lockingKey and
  // mistake.
  if (stage == nullptr) return;
  ++stage->keys;
  ++stage->correctKeys;
  std::optional<std::uint32_t> intervalMs;
  if (lastWordKeyMs_) {
    // A clock that went backwards gives 0 ms, and a gap too long for 32 bits is held at the
    // largest value.
    intervalMs = static_cast<std::uint32_t>(std::clamp<std::int64_t>(atMs - *lastWordKeyMs_, 0, UINT32_MAX));
    ++stage->wordKeys;
    stage->wordKeysMs += *intervalMs;
  }
  keys_.hit(key, intervalMs);
  lastWordKeyMs_ = atMs;
  changed();
}

void TypingStatistics::mistake(std::optional<char32_t> expected, char32_t typed) {
  if (StageStatistics* stage = current()) ++stage->keys;
  if (expected) keys_.miss(*expected, typed);
  // The next correct key after a mistake starts a fresh gap, so the time spent on the wrong key
  // stays out of the typing speed.
  stopWordClock();
  changed();
}

void TypingStatistics::wordTyped(std::string_view text) {
  if (StageStatistics* stage = current()) ++stage->wordsTyped;
  WordOutcome& word = words_[std::string(text)];
  ++word.typedRight;
  ++word.typedRightSinceMiss;
  changed();
}

void TypingStatistics::wordMissed(std::string_view text) {
  if (StageStatistics* stage = current()) ++stage->wordsMissed;
  wordMistyped(text);
  changed();
}

void TypingStatistics::wordMistyped(std::string_view text) {
  WordOutcome& word = words_[std::string(text)];
  ++word.missed;
  word.typedRightSinceMiss = 0;
}

void TypingStatistics::played(std::uint32_t ms) {
  if (StageStatistics* stage = current()) stage->playedMs += ms;
  changed();
}

StageStatistics sumOfStages(const std::vector<StageStatistics>& stages) {
  StageStatistics sum;
  for (const StageStatistics& stage : stages) {
    sum.wordsTyped += stage.wordsTyped;
    sum.wordsMissed += stage.wordsMissed;
    sum.correctKeys += stage.correctKeys;
    sum.keys += stage.keys;
    sum.playedMs += stage.playedMs;
    sum.wordKeys += stage.wordKeys;
    sum.wordKeysMs += stage.wordKeysMs;
  }
  return sum;
}

StageStatistics TypingStatistics::total() const { return sumOfStages(stages_); }

}  // namespace corvane
