/*
 * Turns a word list into LF-ended lines and back, and refuses any text whose words the game would
 * not take unchanged from a word file.
 */
#include "replay/WordListText.h"

#include "toolkit/text/Utf8Text.h"

namespace corvane {

bool isWellFormedUtf8(std::string_view text) {
  std::string again;
  // Decoding and then encoding again must give back the same bytes. Any byte the decoder could not
  // map to a character makes the two differ.
  for (const char32_t character : charactersOf(text)) again += utf8Of(character);
  return again == text;
}

std::string wordListText(const WordList& words) {
  std::string text;
  for (const std::string& word : words) {
    text += word;
    text += '\n';
  }
  return text;
}

std::optional<WordList> wordListFromText(std::string_view text) {
  // "a\nb" is refused, because the last line has no LF.
  if (!text.empty() && text.back() != '\n') return std::nullopt;
  WordList words;
  while (!text.empty()) {
    // The text ends in LF, so find always finds one.
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    const auto word = cellText(line);
    if (!word || *word != line) return std::nullopt;
    words.push_back(*word);
    text.remove_prefix(end + 1);
  }
  WordList usable = words;
  filterWords(usable);
  // The text is refused if filtering would drop or change any word, or if it holds no word.
  if (usable != words || words.empty()) return std::nullopt;
  return words;
}

}  // namespace corvane
