#include "data/WordFileText.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <optional>

#include "toolkit/text/Cp1252.h"
#include "toolkit/text/TextLines.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

bool isPlainAscii(std::string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char byte) { return byte >= 0x20 && byte < 0x7F; });
}

bool isAscii(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool isUtf8(std::string_view line) {
  const auto length = static_cast<std::int32_t>(line.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 character = 0;
    U8_NEXT(line.data(), i, length, character);
    if (character < 0) return false;
  }
  return true;
}

// An old list of Windows-1252 bytes seldom forms UTF-8 by chance, while a
// UTF-8 list cut short or with a stray line is still mostly UTF-8.
bool isMostlyUtf8(const WordList& lines) {
  std::size_t wellFormed = 0;
  std::size_t malformed = 0;
  for (const std::string& line : lines) {
    if (isAscii(line)) continue;
    ++(isUtf8(line) ? wellFormed : malformed);
  }
  return wellFormed > malformed;
}

// The text's UTF-16 code units up to a NUL character, re-encoded as UTF-8
// with every unpaired surrogate as a malformed byte, so that its line is
// left out like any other bad bytes.
std::string utf8FromUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    const auto unit = static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    if (unit == 0) break;
    units.push_back(unit);
  }
  std::string text;
  text.reserve(units.size() * 2);
  const auto length = static_cast<std::int32_t>(units.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 character = 0;
    U16_NEXT(units.data(), i, length, character);
    text += U_IS_SURROGATE(character) ? std::string("\xFF") : utf8Of(static_cast<char32_t>(character));
  }
  return text;
}

}  // namespace

std::optional<std::string> readWordFileBytes(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > kLargestWordFile) return std::nullopt;
  return readFileBytes(path);
}

WordFileText decodeWordFile(std::string_view bytes) {
  WordFileText text;
  bool utf8 = true;
  std::string fromUtf16;
  if (bytes.starts_with(kUtf16LittleEndianMark) || bytes.starts_with(kUtf16BigEndianMark)) {
    fromUtf16 = utf8FromUtf16(bytes.substr(2), bytes.starts_with(kUtf16BigEndianMark));
    text.lines = splitTextLines(fromUtf16);
  } else {
    const bool marked = bytes.starts_with(kUtf8Mark);
    if (marked) bytes.remove_prefix(kUtf8Mark.size());
    text.lines = splitTextLines(bytes);
    utf8 = marked || isMostlyUtf8(text.lines);
  }

  // Lines are kept in place: most are plain ASCII and need no change.
  std::size_t kept = 0;
  for (std::string& line : text.lines) {
    if (isPlainAscii(line)) {
      if (&text.lines[kept] != &line) text.lines[kept] = std::move(line);
      ++kept;
      continue;
    }
    std::optional<std::string> cells = utf8 ? cellText(line) : cellText(utf8FromCp1252(line));
    if (cells) {
      text.lines[kept++] = std::move(*cells);
    } else {
      ++text.leftOut;
    }
  }
  text.lines.resize(kept);
  return text;
}

}  // namespace corvane
