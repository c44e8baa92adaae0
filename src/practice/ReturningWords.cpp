/*
 * Holds the missed words a practice brings back, each with its count of right typings in this
 * game. draw offers one of them at random about a third of the time. typedRight counts a right
 * typing and retires the word once it reaches kRightTypingsToRetire.
 */
#include "practice/ReturningWords.h"

#include <algorithm>

#include "practice/MissedWords.h"
#include "toolkit/RandomSource.h"

namespace corvane {

namespace {

// A third: often enough that a missed word comes back within a stage,
// rarely enough that the stage still feels like the list.
constexpr double kReturningShare = 1.0 / 3.0;

}  // namespace

ReturningWords::ReturningWords(const std::vector<std::string>& missed) {
  for (const std::string& word : missed) {
    // Duplicates and empty strings are skipped, so a word listed twice returns at the same odds as
    // any other.
    const bool known = std::any_of(pending_.begin(), pending_.end(),
                                   [&word](const Pending& pending) { return pending.word == word; });
    if (!word.empty() && !known) pending_.push_back({word, 0});
  }
}

std::optional<std::string> ReturningWords::draw(RandomSource& random) {
  if (pending_.empty()) return std::nullopt;
  // The first real decides whether anything returns at all; only then is one pending word picked,
  // uniformly.
  if (random.real() >= kReturningShare) return std::nullopt;
  return pending_[random.below(static_cast<std::uint32_t>(pending_.size()))].word;
}

void ReturningWords::typedRight(std::string_view word) {
  // sameWord lets a capitalised shown form match the stored word; only the first matching entry is
  // counted.
  const auto found = std::find_if(pending_.begin(), pending_.end(),
                                  [word](const Pending& pending) { return sameWord(pending.word, word); });
  if (found == pending_.end()) return;
  // Erasing keeps the remaining words in their given order, which words() reports.
  if (++found->typedRight >= kRightTypingsToRetire) pending_.erase(found);
}

std::vector<std::string> ReturningWords::words() const {
  std::vector<std::string> words;
  for (const Pending& pending : pending_) words.push_back(pending.word);
  return words;
}

}  // namespace corvane
