/*
 * Keeps per-stage typing counters. startGame clears them, startStage opens a stage, and the
 * counting calls add to the latest stage only. Counts made before any stage are dropped.
 */
#include "engine/TypingStatistics.h"

namespace corvane {

namespace {

constexpr double kKeysPerWord = 5.0;
constexpr double kMsPerMinute = 60000.0;

}  // namespace

double StageStatistics::wordsPerMinute() const {
  if (playedMs == 0) return 0.0;
  // Example: 300 correct keys over 60000 ms give 300 / 5 / 1 = 60 words per minute.
  return correctKeys / kKeysPerWord / (playedMs / kMsPerMinute);
}

double StageStatistics::accuracy() const {
  if (keys == 0) return 1.0;
  return static_cast<double>(correctKeys) / keys;
}

void TypingStatistics::startStage(std::uint16_t stage) {
  stages_.push_back({});
  stages_.back().stage = stage;
}

// This is null until startStage has run, which is what lets each counting call do nothing then.
StageStatistics* TypingStatistics::current() { return stages_.empty() ? nullptr : &stages_.back(); }

void TypingStatistics::key(bool correct) {
  if (StageStatistics* stage = current()) {
    ++stage->keys;
    stage->correctKeys += correct;
  }
}

void TypingStatistics::wordTyped() {
  if (StageStatistics* stage = current()) ++stage->wordsTyped;
}

void TypingStatistics::wordMissed() {
  if (StageStatistics* stage = current()) ++stage->wordsMissed;
}

void TypingStatistics::played(std::uint32_t ms) {
  if (StageStatistics* stage = current()) stage->playedMs += ms;
}

StageStatistics TypingStatistics::total() const {
  // The sum leaves its stage number at 0.
  StageStatistics sum;
  for (const StageStatistics& stage : stages_) {
    sum.wordsTyped += stage.wordsTyped;
    sum.wordsMissed += stage.wordsMissed;
    sum.correctKeys += stage.correctKeys;
    sum.keys += stage.keys;
    sum.playedMs += stage.playedMs;
  }
  return sum;
}

}  // namespace corvane
