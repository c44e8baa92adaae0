#include "data/WordFileText.h"

#include <optional>

#include "toolkit/Cp1252.h"
#include "toolkit/TextLines.h"

namespace corvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The next character of UTF-8 text at position i, advancing i; nothing when
// the bytes there are not well-formed UTF-8 (overlong forms and surrogates
// included).
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& i) {
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  int length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (i + length > text.size()) return std::nullopt;
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(i + k);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  i += length;
  return value;
}

bool isUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (!nextCharacter(text, i)) return false;
  }
  return true;
}

// The line in Windows-1252, or nothing when a character has no place there.
std::optional<std::string> toCp1252(std::string_view line) {
  std::string converted;
  converted.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    const auto byte = unicodeToCp1252(*nextCharacter(line, i));
    if (!byte) return std::nullopt;
    converted += static_cast<char>(*byte);
  }
  return converted;
}

}  // namespace

WordFileText decodeWordFile(std::string_view bytes) {
  const auto nul = bytes.find('\0');
  if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
  const bool utf8 = isUtf8(bytes);
  if (utf8 && bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

  WordFileText text;
  text.lines = splitTextLines(bytes);
  if (!utf8) return text;

  WordList kept;
  kept.reserve(text.lines.size());
  for (const std::string& line : text.lines) {
    if (auto converted = toCp1252(line)) {
      kept.push_back(std::move(*converted));
    } else {
      ++text.leftOut;
    }
  }
  text.lines = std::move(kept);
  return text;
}

}  // namespace corvane
