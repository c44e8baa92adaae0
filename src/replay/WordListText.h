#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/WordList.h"

namespace corvane {

// The words as UTF-8 text, one a line, each line ended by LF.
std::string wordListText(const WordList& words);
// The words of such a text; nothing when a line is not a word the game
// would read from a word file and use.
std::optional<WordList> wordListFromText(std::string_view text);

// Well-formed UTF-8: every byte part of a character.
bool isWellFormedUtf8(std::string_view text);

}  // namespace corvane
