#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/WordList.h"

namespace corvane {

// The words as UTF-8 text, one a line, each line ended by LF.
std::string wordListText(const WordList& words);
// The words of such a text in the game's code page; nothing when a line
// holds a character the code page lacks, or a word the game would not use.
std::optional<WordList> wordListFromText(std::string_view text);

// A text of the game's code page in UTF-8, and back; nothing for a text
// that is no UTF-8 or holds a character the code page lacks.
std::string utf8FromCp1252(std::string_view text);
std::optional<std::string> cp1252FromUtf8(std::string_view text);

}  // namespace corvane
