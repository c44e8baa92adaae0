/*
 * Compares a trained character's figures from before its first practice with those since, using
 * the same error and slowness gains that weigh a character's weakness, and names the direction of
 * the change.
 */
#include "practice/PracticeProgress.h"

#include "practice/PracticeFocus.h"

namespace corvane {

namespace {

constexpr double kClearChange = 0.1;

bool timed(const CharacterFigures& figures) { return figures.intervalCount >= kJudgedIntervals; }

}  // namespace

Trend trendOf(const TrainedProgress& progress) {
  const CharacterFigures& before = progress.before;
  const CharacterFigures& since = progress.since;
  if (before.attempts() < kJudgedAttempts || since.attempts() < kJudgedAttempts) return Trend::TooFewKeys;
  double change = kErrorGain * (since.errorRate() - before.errorRate());
  // Time counts only when both sides have enough timed intervals. Example: errors falling from
  // 0.05 to 0.03 give 10 x -0.02 = -0.2, which is Better on its own.
  if (timed(before) && timed(since)) change += kSlownessGain * (since.meanMs() / before.meanMs() - 1.0);
  if (change <= -kClearChange) return Trend::Better;
  if (change >= kClearChange) return Trend::Worse;
  return Trend::AboutTheSame;
}

}  // namespace corvane
