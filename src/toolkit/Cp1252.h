#pragma once

#include <optional>

namespace corvane {

// The game's texts are 8-bit Windows-1252, the code page its data files use.
char32_t cp1252ToUnicode(unsigned char byte);
// The byte that stands for a Unicode character, or nothing when the code
// page has none.
std::optional<unsigned char> unicodeToCp1252(char32_t character);

}  // namespace corvane
