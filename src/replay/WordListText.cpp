#include "replay/WordListText.h"

#include "data/WordFileText.h"
#include "toolkit/Cp1252.h"

namespace corvane {

namespace {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string utf8FromCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char byte : text) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(byte)));
  return out;
}

// Through the word file's own reader, which knows well-formed UTF-8.
std::optional<std::string> cp1252FromUtf8(std::string_view text) {
  if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return std::nullopt;
  const WordFileText decoded = decodeWordFile(text);
  if (decoded.leftOut != 0 || decoded.lines.size() > 1) return std::nullopt;
  if (decoded.lines.empty()) return text.empty() ? std::optional<std::string>(std::string()) : std::nullopt;
  // Text that is no UTF-8 comes back byte for byte: it must be plain ASCII.
  if (decoded.lines.front() == text) {
    for (const char byte : text) {
      if (static_cast<unsigned char>(byte) >= 0x80) return std::nullopt;
    }
  }
  return decoded.lines.front();
}

std::string wordListText(const WordList& words) {
  std::string text;
  for (const std::string& word : words) {
    text += utf8FromCp1252(word);
    text += '\n';
  }
  return text;
}

std::optional<WordList> wordListFromText(std::string_view text) {
  if (!text.empty() && text.back() != '\n') return std::nullopt;
  WordList words;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    auto word = cp1252FromUtf8(text.substr(0, end));
    if (!word) return std::nullopt;
    words.push_back(std::move(*word));
    text.remove_prefix(end + 1);
  }
  WordList usable = words;
  filterWords(usable);
  if (usable != words || words.empty()) return std::nullopt;
  return words;
}

}  // namespace corvane
