#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// Every text of the game (words, names, labels) is UTF-8 in Unicode's
// composed form (NFC), one character to a field cell. These helpers read it
// by characters rather than bytes; a malformed byte reads as U+FFFD.

// A character of two bytes or more at byte offset, moving offset past it.
char32_t nextWideCharacter(std::string_view text, std::size_t& offset);

// The character at byte offset, moving offset past it. Inline with a path
// for ASCII: the field reads every word's characters every tick.
inline char32_t nextCharacter(std::string_view text, std::size_t& offset) {
  const auto byte = static_cast<unsigned char>(text[offset]);
  if (byte < 0x80) {
    ++offset;
    return byte;
  }
  return nextWideCharacter(text, offset);
}

inline std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) nextCharacter(text, at);
  return count;
}
// The first character, or 0 for an empty text.
inline char32_t firstCharacter(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t at = 0;
  return nextCharacter(text, at);
}
// The character at a character index, or 0 past the end.
char32_t characterAt(std::string_view text, std::size_t index);
// The bytes of the first count characters (all of them when fewer).
std::string_view firstCharacters(std::string_view text, std::size_t count);
std::u32string charactersOf(std::string_view text);
std::string utf8Of(char32_t character);

// The text with a lowercase first letter in its uppercase form; a letter
// whose uppercase is not one character of its own (ß) stays as it is.
std::string withCapitalFirst(std::string_view text);

// A character that stands alone in one cell: no control or format
// character, no combining mark, nothing double-width, nothing written right
// to left, nothing unassigned.
bool fitsOneCell(char32_t character);
// The text in composed form when it is well-formed UTF-8 and every
// character of it fits one cell; nothing otherwise.
std::optional<std::string> cellText(std::string_view utf8);

}  // namespace corvane
