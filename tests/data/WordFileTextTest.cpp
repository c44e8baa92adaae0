// A word file in UTF-8 reaches the game in its 8-bit code page, words it
// cannot show are left out and counted, and any other file reads byte for
// byte as before.
#include "data/WordFileText.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace std::string_literals;

TEST(DecodeWordFile, ReadsUtf8AndFallsBackToTheCodePage) {
  struct Case {
    const char* name;
    std::string bytes;
    WordList lines;
    std::size_t leftOut;
  };
  const Case cases[] = {
      {"ascii", "cat\r\ndog\n", {"cat", "dog"}, 0},
      {"utf-8", "caf\xC3\xA9\nstra\xC3\x9F" "e\n", {"caf\xE9", "stra\xDF" "e"}, 0},
      {"byte-order mark", "\xEF\xBB\xBF\xC3\xB1u\n", {"\xF1u"}, 0},
      {"euro sign", "\xE2\x82\xAC" "5", {"\x80" "5"}, 0},
      {"outside the code page", "\xC5\x82\xC3\xB3" "d\xC5\xBA\nok\n\xE4\xB8\xAD\n", {"ok"}, 2},
      {"not utf-8", "caf\xE9\n\xFF\xFE", {"caf\xE9", "\xFF\xFE"}, 0},
      {"overlong form is not utf-8", "\xC0\xAF\n", {"\xC0\xAF"}, 0},
      {"cut-off sequence is not utf-8", "ab\xC3", {"ab\xC3"}, 0},
      {"nul ends the text", "one\n\xC3\xA9\0\xC5\x82"s, {"one", "\xE9"}, 0},
  };
  for (const auto& c : cases) {
    const WordFileText text = decodeWordFile(c.bytes);
    EXPECT_EQ(text.lines, c.lines) << c.name;
    EXPECT_EQ(text.leftOut, c.leftOut) << c.name;
  }
}

}  // namespace
}  // namespace corvane
