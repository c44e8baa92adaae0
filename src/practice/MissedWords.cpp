/*
 * Folds one game's word outcomes into a player's list of missed words. Words are matched exactly
 * or through withCapitalFirst, and a word stays listed until its right typings since its last miss
 * reach kRightTypingsToRetire.
 */
#include "practice/MissedWords.h"

#include <algorithm>

#include "toolkit/text/Utf8Text.h"

namespace corvane {

bool sameWord(std::string_view shown, std::string_view other) {
  return shown == other || withCapitalFirst(shown) == withCapitalFirst(other);
}

std::vector<MissedWord> withGame(std::vector<MissedWord> missed, const WordOutcomes& game, std::int64_t atMs) {
  for (const auto& [text, outcome] : game) {
    auto kept = std::find_if(missed.begin(), missed.end(),
                             [&text](const MissedWord& word) { return sameWord(word.word, text); });
    // On a miss the counts add, the right typings restart from those after the game's last miss,
    // and lastMissedMs moves to the game's start. A word typed only right counts only when it is
    // already listed.
    if (outcome.missed > 0) {
      if (kept == missed.end()) kept = missed.insert(missed.end(), MissedWord{text, 0, 0, atMs});
      kept->misses += outcome.missed;
      kept->typedRightSince = outcome.typedRightSinceMiss;
      kept->lastMissedMs = std::max(kept->lastMissedMs, atMs);
    } else if (kept != missed.end()) {
      kept->typedRightSince += outcome.typedRight;
    }
  }
  // Retirement is checked after the whole game is folded in.
  std::erase_if(missed, [](const MissedWord& word) { return word.typedRightSince >= kRightTypingsToRetire; });
  return missed;
}

}  // namespace corvane
