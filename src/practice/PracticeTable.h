#pragma once

#include <cstddef>
#include <vector>

#include "data/WordList.h"
#include "practice/PracticeFocus.h"

namespace corvane {

class RandomSource;

// The draw weights of a word list for a practice: a word gets 1, plus
// (boost - 1) for each trained character it holds (each counted once), so
// weak characters come several times as often while every word drawn is
// still a word of the list. Built once for a list and a focus; a draw is
// one random real and a binary search of the running totals.
class PracticeTable {
 public:
  PracticeTable(const WordList& words, const PracticeFocus& focus);

  // False when no word holds a trained character or the list has fewer
  // than two words: a practice then draws as a normal game does.
  bool trainsAnything() const { return trainsAnything_; }
  // The index in the list of a word drawn by its weight.
  std::size_t draw(RandomSource& random) const;

 private:
  static double weightOf(const std::string& word, const PracticeFocus& focus);

  // cumulative_[i]: the weights of words 0 .. i summed.
  std::vector<double> cumulative_;
  bool trainsAnything_ = false;
};

}  // namespace corvane
