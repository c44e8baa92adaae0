#pragma once

#include <string>
#include <vector>

#include "practice/PracticeFocus.h"

namespace corvane {

// What a practice game starts from besides its list: the characters it
// trains, as its word weights were built from, and the missed words that
// come back. A practice with the same start plays the same words, whatever
// the player's history says by then.
struct PracticeStart {
  PracticeFocus focus;
  std::vector<std::string> returningWords;

  bool operator==(const PracticeStart&) const = default;
};

}  // namespace corvane
