// Words and names are read by characters in every alphabet: counts, the
// character at a place, a word's first part, its capital and whether each
// character stands alone in one cell.
#include "toolkit/text/Utf8Text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Utf8Text, ReadsCharactersNotBytes) {
  struct Case {
    const char* word;
    std::size_t count;
    char32_t first;
    char32_t third;
    const char* firstTwo;
  };
  // Each word holds letters longer than one byte in UTF-8, and the last ones lie past the first
  // plane.
  const Case cases[] = {
      {"cat", 3, U'c', U't', "ca"},
      {"żółw", 4, U'ż', U'ł', "żó"},        // Polish
      {"čtvrť", 5, U'č', U'v', "čt"},       // Czech
      {"Straße", 6, U'S', U'r', "St"},      // German
      {"ığdır", 5, U'ı', U'd', "ığ"},       // Turkish
      {"ψυχή", 4, U'ψ', U'χ', "ψυ"},        // Greek
      {"щётка", 5, U'щ', U'т', "щё"},       // Russian
      {"їжак", 4, U'ї', U'а', "їж"},        // Ukrainian
      {"𐌰𐌱𐌲", 3, U'𐌰', U'𐌲', "𐌰𐌱"},     // outside the first plane
  };
  for (const auto& c : cases) {
    EXPECT_EQ(characterCount(c.word), c.count) << c.word;
    EXPECT_EQ(firstCharacter(c.word), c.first) << c.word;
    // Places count from 0, so place 2 is the third character, never the third byte.
    EXPECT_EQ(characterAt(c.word, 2), c.third) << c.word;
    EXPECT_EQ(firstCharacters(c.word, 2), c.firstTwo) << c.word;
    EXPECT_EQ(charactersOf(c.word).size(), c.count) << c.word;
  }
  // A place past the last character gives 0.
  EXPECT_EQ(characterAt("їжак", 4), 0u);
  EXPECT_EQ(firstCharacter(""), 0u);
  // Asking for more characters than the word holds gives the whole word.
  EXPECT_EQ(firstCharacters("їжак", 9), "їжак");
  // 'a', the stray byte and 'b' make 3.
  EXPECT_EQ(characterCount("a\xFF" "b"), 3u);  // a malformed byte is one character
}

TEST(Utf8Text, CapitalOfTheFirstLetterInAnyAlphabet) {
  struct Case {
    const char* word;
    const char* capital;
  };
  // Only the first letter changes: dotless ı and plain i both capitalise to I, final ς to Σ, while
  // ß, ŉ, a capital already, a leading digit and the empty word stay as they are.
  const Case cases[] = {
      {"łódź", "Łódź"}, {"яблуко", "Яблуко"}, {"ςx", "Σx"},   {"ärger", "Ärger"}, {"istanbul", "Istanbul"},
      {"ığ", "Iğ"},     {"ßa", "ßa"},         {"Żaba", "Żaba"}, {"1abc", "1abc"},   {"", ""},
      {"ŉa", "ŉa"},  // its uppercase is two characters
  };
  for (const auto& c : cases) EXPECT_EQ(withCapitalFirst(c.word), c.capital) << c.word;
}

TEST(Utf8Text, OneCellCharacters) {
  // Single-width letters of several scripts, the euro sign and the no-break space.
  for (const char32_t fits : {U'a', U' ', U'é', U'ł', U'Ж', U'ω', U'Ա', U'ა', U'€', U'ß', U'\u00A0'}) {
    EXPECT_TRUE(fitsOneCell(fits)) << static_cast<unsigned>(fits);
  }
  // Refused: the tab and U+0085 controls, a combining accent, the zero-width space, double-width
  // characters, right-to-left letters, a private-use point, U+FFFF and the double-width
  // ideographic space.
  for (const char32_t doesNot : {U'\t', U'\u0301', U'\u200B', U'中', U'가', U'\u0085', U'א', U'ب', U'\uE000',
                                 U'\uFFFF', U'\u3000'}) {
    EXPECT_FALSE(fitsOneCell(doesNot)) << static_cast<unsigned>(doesNot);
  }
}

TEST(Utf8Text, CellTextComposesAndRefuses) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::string> cells;
  };
  // Decomposed input is composed into its one-character form; anything that cannot become one cell
  // per character, or is not valid UTF-8, gives no text at all.
  const Case cases[] = {
      {"ascii", "word", "word"},
      {"composed stays", "caf\xC3\xA9", "caf\xC3\xA9"},
      {"decomposed is composed", "cafe\xCC\x81", "caf\xC3\xA9"},
      {"Cyrillic й decomposed", "\xD0\xB8\xCC\x86", "\xD0\xB9"},
      {"a mark with no letter to join", "\xCC\x81" "a", std::nullopt},
      {"a mark no composed form holds", "q\xCC\x81", std::nullopt},
      {"control character", "a\tb", std::nullopt},
      {"double width", "\xE4\xB8\xAD\xE6\x96\x87", std::nullopt},
      {"malformed", "ab\xC3", std::nullopt},
      {"surrogate in UTF-8", "\xED\xA0\x80", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(cellText(c.bytes), c.cells) << c.what;
}

TEST(Utf8Text, EncodesOneCharacter) {
  EXPECT_EQ(utf8Of(U'a'), "a");
  EXPECT_EQ(utf8Of(U'ł'), "\xC5\x82");
  EXPECT_EQ(utf8Of(U'€'), "\xE2\x82\xAC");
  EXPECT_EQ(utf8Of(U'𐌰'), "\xF0\x90\x8C\xB0");
  // A lone surrogate cannot be encoded, so the replacement character's bytes come out instead.
  EXPECT_EQ(utf8Of(0xD800), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace corvane
