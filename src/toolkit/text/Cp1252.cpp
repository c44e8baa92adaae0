/*
 * Converts between Windows-1252 bytes and Unicode; only 0x80 to 0x9F differ from the same Unicode
 * numbers, so a 32-entry table covers them, and the whole-text conversions go through the
 * per-character functions.
 */
#include "toolkit/text/Cp1252.h"

#include <array>

#include "toolkit/text/Utf8Text.h"

namespace corvane {

namespace {

// 0x80 .. 0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
  // A defined byte maps through the table at index byte - 0x80; a table 0 passes the byte through
  // as the control of the same number, so every byte decodes.
  if (byte >= 0x80 && byte < 0xA0) {
    const char32_t mapped = kHighControls[byte - 0x80];
    return mapped != 0 ? mapped : byte;
  }
  return byte;
}

std::optional<unsigned char> unicodeToCp1252(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<unsigned char>(character);
  }
  // The five undefined bytes stand for the C1 controls of the same number.
  if (character >= 0x80 && character < 0xA0 && kHighControls[character - 0x80] == 0) {
    return static_cast<unsigned char>(character);
  }
  // Reverse lookup by scanning the table; any other character above 0xFF has no byte.
  for (unsigned i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == character) {
      return static_cast<unsigned char>(0x80 + i);
    }
  }
  return std::nullopt;
}

std::string utf8FromCp1252(std::string_view bytes) {
  std::string text;
  // Each byte becomes at most three UTF-8 bytes, so twice the size is only a first guess.
  text.reserve(bytes.size() * 2);
  for (const char byte : bytes) text += utf8Of(cp1252ToUnicode(static_cast<unsigned char>(byte)));
  return text;
}

std::optional<std::string> cp1252FromUtf8(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const char32_t character : charactersOf(text)) {
    const auto byte = unicodeToCp1252(character);
    // One unmappable character fails the whole text rather than being dropped or replaced.
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

}  // namespace corvane
