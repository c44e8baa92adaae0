#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/WordList.h"

namespace corvane {

// The lines of a word file as the game's text: UTF-8 in composed form, every
// character one cell.
struct WordFileText {
  WordList lines;
  // Lines left out: bytes that are no text in the file's encoding, or a
  // character that does not stand alone in a cell.
  std::size_t leftOut = 0;
};

// Reads a word file's bytes by the game's line rules, deciding the encoding
// by itself: UTF-16 with a byte-order mark; UTF-8 with a byte-order mark, or
// without one when most of its lines beyond ASCII are well-formed UTF-8;
// any other file byte for byte as Windows-1252, as old lists are.
WordFileText decodeWordFile(std::string_view bytes);

// A file this large is no word list: it is refused rather than read, so
// that a wrong choice never stalls the game.
inline constexpr std::uintmax_t kLargestWordFile = std::uintmax_t{256} << 20;

// The bytes of a word file; nothing when it is not a regular file, is larger
// than kLargestWordFile or cannot be read.
std::optional<std::string> readWordFileBytes(const std::filesystem::path& path);

}  // namespace corvane
