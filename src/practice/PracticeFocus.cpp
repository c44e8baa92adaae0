/*
 * Picks the characters a practice trains from a player's recent per-character figures. All figures
 * are first summed into the player's own average. Each character with enough attempts is then
 * scored against that average, and those with a high enough boost are sorted, weakest first, and
 * capped. practiceFocus falls back to a fixed starting set when no character has enough attempts
 * to be judged.
 */
#include "practice/PracticeFocus.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr double kStartingBoost = 3.0;

// Slowness counts only when the character has kJudgedIntervals timed intervals and the player's
// mean time is known; otherwise it stays 0. Example: an error rate of 0.15 against the player's
// 0.05 gives 1 + 10 x 0.1 = 2, and a mean of 300 ms against 200 ms adds 2 x 0.5 = 1, so the boost
// is 3.
double boostOf(const CharacterFigures& character, const CharacterFigures& player) {
  const double errorExcess = std::max(0.0, character.errorRate() - player.errorRate());
  double slowness = 0.0;
  if (character.intervalCount >= kJudgedIntervals && player.meanMs() > 0.0) {
    slowness = std::max(0.0, character.meanMs() / player.meanMs() - 1.0);
  }
  return std::min(kMostBoost, 1.0 + kErrorGain * errorExcess + kSlownessGain * slowness);
}

}  // namespace

PracticeFocus weakestCharacters(const std::map<char32_t, CharacterFigures>& figures) {
  CharacterFigures player;
  for (const auto& [character, counts] : figures) player.add(counts);
  PracticeFocus focus;
  for (const auto& [character, counts] : figures) {
    if (counts.attempts() < kJudgedAttempts) continue;
    const double boost = boostOf(counts, player);
    if (boost >= kLeastTrainedBoost) focus.push_back({character, boost});
  }
  // Stable: equally weak characters stay in character order.
  std::stable_sort(focus.begin(), focus.end(),
                   [](const TrainedCharacter& a, const TrainedCharacter& b) { return a.boost > b.boost; });
  // Only the kMostTrainedCharacters weakest survive, and the sort makes them the ones with the
  // highest boosts.
  if (focus.size() > kMostTrainedCharacters) focus.resize(kMostTrainedCharacters);
  return focus;
}

PracticeFocus practiceFocus(const std::map<char32_t, CharacterFigures>& figures) {
  // Checked first so that a player with no judged character gets the starting set rather than an
  // empty focus.
  const bool anyJudged = std::any_of(figures.begin(), figures.end(),
                                     [](const auto& entry) { return entry.second.attempts() >= kJudgedAttempts; });
  return anyJudged ? weakestCharacters(figures) : startingFocus();
}

PracticeFocus startingFocus() { return {{U'q', kStartingBoost}, {U'z', kStartingBoost}, {U'x', kStartingBoost}}; }

}  // namespace corvane
