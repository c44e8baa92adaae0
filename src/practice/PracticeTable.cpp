/*
 * Sums every word's draw weight into running totals once. A draw then scales one random real to
 * the grand total and binary-searches the totals for the word that covers it.
 */
#include "practice/PracticeTable.h"

#include <algorithm>

#include "toolkit/RandomSource.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane {

PracticeTable::PracticeTable(const WordList& words, const PracticeFocus& focus) {
  cumulative_.reserve(words.size());
  double total = 0.0;
  bool anyWeak = false;
  for (const std::string& word : words) {
    const double weight = weightOf(word, focus);
    // A weight above 1 means the word holds at least one trained character.
    anyWeak = anyWeak || weight > 1.0;
    total += weight;
    cumulative_.push_back(total);
  }
  trainsAnything_ = anyWeak && words.size() > 1;
}

double PracticeTable::weightOf(const std::string& word, const PracticeFocus& focus) {
  double weight = 1.0;
  for (const TrainedCharacter& trained : focus) {
    // nextCharacter moves at past one decoded character. The break counts a trained character once
    // per word, so a word holding q twice, with q boosted 3, still weighs 3.
    for (std::size_t at = 0; at < word.size();) {
      if (nextCharacter(word, at) == trained.character) {
        weight += trained.boost - 1.0;
        break;
      }
    }
  }
  return weight;
}

std::size_t PracticeTable::draw(RandomSource& random) const {
  if (cumulative_.empty()) return 0;
  const double point = random.real() * cumulative_.back();
  // upper_bound finds the first total above the point. With totals 1, 4, 5, a point of 2.5 picks
  // index 1, the word of weight 3.
  const auto found = std::upper_bound(cumulative_.begin(), cumulative_.end(), point);
  // A real just below 1 can round up to the total itself.
  return std::min(static_cast<std::size_t>(found - cumulative_.begin()), cumulative_.size() - 1);
}

}  // namespace corvane
