#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// Windows-1252, the code page of old word lists and of score.dat.
char32_t cp1252ToUnicode(unsigned char byte);
// The byte that stands for a Unicode character, or nothing when the code
// page has none.
std::optional<unsigned char> unicodeToCp1252(char32_t character);

// Whole texts between the code page and the game's UTF-8; nothing when a
// character has no byte.
std::string utf8FromCp1252(std::string_view bytes);
std::optional<std::string> cp1252FromUtf8(std::string_view text);

}  // namespace corvane
