#pragma once

#include <string_view>

#include "data/WordList.h"

namespace corvane {

// A system dictionary holds names, abbreviations and forms that make poor
// typing practice. A practice word from it has two letters or more, starts
// with a lowercase letter (no proper names), ends in no possessive "'s",
// and holds letters only, but for a hyphen or an apostrophe between two
// letters. It is one of the game's words (UTF-8, composed, one cell a
// character).
bool isPracticeWord(std::string_view word);

// Keeps the practice words of a dictionary's lines, in order.
void keepPracticeWords(WordList& lines);

}  // namespace corvane
