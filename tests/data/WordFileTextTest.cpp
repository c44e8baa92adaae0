// A word file reaches the game as UTF-8 in composed form whatever its
// encoding (UTF-8 with or without a byte-order mark, UTF-16 with one, or
// old Windows-1252); lines with bad bytes or characters that do not stand
// alone in a cell are left out and counted.
#include "data/WordFileText.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace std::string_literals;

// UTF-16 bytes of a text given as UTF-16 code units, after the mark.
std::string utf16(std::u16string_view units, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

TEST(DecodeWordFile, EveryEncodingReachesTheGameAsUtf8) {
  struct Case {
    const char* name;
    std::string bytes;
    WordList lines;
    std::size_t leftOut;
  };
  const Case cases[] = {
      {"ascii", "cat\r\ndog\n", {"cat", "dog"}, 0},
      {"utf-8", "caf\xC3\xA9\nstra\xC3\x9F" "e\n", {"café", "straße"}, 0},
      {"utf-8 with a byte-order mark", "\xEF\xBB\xBF\xC3\xB1u\n", {"ñu"}, 0},
      {"polish and ukrainian", "żółw\nїжак\n", {"żółw", "їжак"}, 0},
      {"decomposed letters are composed", "e\xCC\x81t\xC3\xA9\n", {"été"}, 0},
      {"left out: double width and a lone mark", "\xE4\xB8\xAD\nok\n\xCC\x81x\n", {"ok"}, 2},
      {"windows-1252", "caf\xE9\n\x80" "5\n", {"café", "€5"}, 0},
      {"windows-1252 undefined byte left out", "caf\xE9\nx\x81y\n", {"café"}, 1},
      {"overlong form is not utf-8", "\xC0\xAF\n", {"À¯"}, 0},
      {"utf-8 cut short: the last line left out", "żółw\nкіт\nab\xC3", {"żółw", "кіт"}, 1},
      {"mostly windows-1252: read as such", "caf\xE9\nna\xEFve\n\xC3\xA9t\xC3\xA9\n", {"café", "naïve", "Ã©tÃ©"}, 0},
      {"mostly utf-8: a stray line left out", "żółw\nкіт\ncaf\xE9\n", {"żółw", "кіт"}, 1},
      {"utf-8 marked, bad line left out", "\xEF\xBB\xBF" "caf\xE9\nok\n", {"ok"}, 1},
      {"control characters left out", "a\tb\nok\x7F\nfine\n", {"fine"}, 2},
      {"nul ends the text", "one\n\xC3\xA9\0\xC5\x82"s, {"one", "é"}, 0},
      {"utf-16 little-endian", utf16(u"żółw\r\nψυχή\n", false), {"żółw", "ψυχή"}, 0},
      {"utf-16 big-endian", utf16(u"Straße\nщётка", true), {"Straße", "щётка"}, 0},
      {"utf-16 unpaired surrogate left out", utf16(u"ok\n\xD800x\nyes", false), {"ok", "yes"}, 1},
      {"utf-16 pair outside the first plane", utf16(u"\xD800\xDF30\n", false), {"𐌰"}, 0},
      {"utf-16 odd last byte ignored", utf16(u"ab", false) + "\x63", {"ab"}, 0},
      {"utf-16 nul ends the text", utf16(u"ab\ncd", false).substr(0, 6) + "\0\0"s + utf16(u"ef", false).substr(2),
       {"ab"}, 0},
  };
  for (const auto& c : cases) {
    const WordFileText text = decodeWordFile(c.bytes);
    EXPECT_EQ(text.lines, c.lines) << c.name;
    EXPECT_EQ(text.leftOut, c.leftOut) << c.name;
  }
}

}  // namespace
}  // namespace corvane
