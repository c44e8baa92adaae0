#pragma once

#include <cstddef>
#include <string_view>

#include "data/WordList.h"

namespace corvane {

// The lines of a word file in the game's code page.
struct WordFileText {
  WordList lines;
  // Lines left out because they hold a character the code page lacks.
  std::size_t leftOut = 0;
};

// Reads a word file's bytes by the game's line rules. A file that is valid
// UTF-8 (with or without a byte-order mark) is turned into Windows-1252,
// leaving out each line with a character that code page cannot hold; any
// other file is taken byte for byte as Windows-1252, as it always was.
WordFileText decodeWordFile(std::string_view bytes);

}  // namespace corvane
