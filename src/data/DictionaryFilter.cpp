/*
 * Judges dictionary words by their code points, decoded from UTF-8. ASCII is tested by hand, and
 * other characters through ICU's letter and lowercase tests.
 */
#include "data/DictionaryFilter.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "toolkit/text/Utf8Text.h"

namespace corvane {

namespace {

bool isJoiner(char32_t character) { return character == U'-' || character == U'\'' || character == U'\u2019'; }

bool isLetter(char32_t character) {
  // OR-ing 0x20 folds ASCII capitals onto lowercase, so one range covers both cases: 'A' (0x41)
  // becomes 'a' (0x61).
  if (character < 0x80) return (character | 0x20) >= U'a' && (character | 0x20) <= U'z';
  return u_isalpha(static_cast<UChar32>(character));
}

bool isLowercaseLetter(char32_t character) {
  if (character < 0x80) return character >= U'a' && character <= U'z';
  return u_islower(static_cast<UChar32>(character));
}

}  // namespace

bool isPracticeWord(std::string_view word) {
  const std::u32string characters = charactersOf(word);
  if (characters.size() < 2 || !isLowercaseLetter(characters.front()) || !isLetter(characters.back())) return false;
  for (std::size_t i = 1; i + 1 < characters.size(); ++i) {
    if (isLetter(characters[i])) continue;
    // A joiner counts only between two letters, so "well-known" and "rock'n'roll" pass and "a--b"
    // fails.
    if (!isJoiner(characters[i]) || !isLetter(characters[i - 1]) || !isLetter(characters[i + 1])) return false;
  }
  const char32_t beforeLast = characters[characters.size() - 2];
  // "dog's" is dropped, but a hyphen before a final "s" is kept.
  const bool possessive = characters.back() == U's' && isJoiner(beforeLast) && beforeLast != U'-';
  return !possessive;
}

void keepPracticeWords(WordList& lines) {
  std::erase_if(lines, [](const std::string& line) { return !isPracticeWord(line); });
}

}  // namespace corvane
