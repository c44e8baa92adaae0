// A word file must give exactly its lines of 1 to 49 characters, as they stand and
// in file order, whatever its line ends, with nothing after a NUL byte.
#include "data/WordList.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/text/TextLines.h"

namespace corvane {
namespace {

// wordsOf runs the two loading steps in order: the bytes are split into lines, then filterWords
// drops lines from that list in place. The tests below check what a whole file yields, not either
// step alone.
WordList wordsOf(const std::string& fileBytes) {
  WordList words = splitTextLines(fileBytes);
  filterWords(words);
  return words;
}

// Each case carries its own name so a failure shows which line-end rule broke. For example,
// "apple\r\r\nbanana" is a CR and then a CR LF. That makes "apple", "", "banana", and the empty
// line is dropped, leaving two words.
TEST(WordFile, LineEndsAndNulBytes) {
  struct Case {
    const char* what;
    std::string bytes;
    WordList words;
  };
  // The NUL cases build the string with an explicit length, because a plain C string would stop at
  // the NUL before the test bytes reach wordsOf.
  const Case cases[] = {
      {"CR LF", "apple\r\nbanana\r\ncherry", {"apple", "banana", "cherry"}},
      {"LF", "apple\nbanana\ncherry", {"apple", "banana", "cherry"}},
      {"CR", "apple\rbanana\rcherry", {"apple", "banana", "cherry"}},
      {"mixed ends", "apple\r\nbanana\ncherry\rdate", {"apple", "banana", "cherry", "date"}},
      {"LF CR is two ends", "apple\n\rbanana", {"apple", "banana"}},
      {"final line end adds no line", "apple\r\n", {"apple"}},
      {"CR LF split by a word", "apple\r\r\nbanana", {"apple", "banana"}},
      {"empty lines dropped", "\r\n\napple\r\n\r\n\r\rbanana\n\n", {"apple", "banana"}},
      {"only line ends", "\r\n\r\n\n\r", {}},
      {"blank line is a word", "apple\r\n   \r\nbanana", {"apple", "   ", "banana"}},
      {"blanks and case kept", " Apple \tPie ", {" Apple \tPie "}},
      {"8-bit bytes kept", "caf\xE9\r\n\xFF", {"caf\xE9", "\xFF"}},
      {"NUL ends the text", std::string("apple\r\nban\0ana\r\ncherry", 22), {"apple", "ban"}},
      {"NUL first", std::string("\0apple\r\nbanana", 14), {}},
      {"NUL after a line end", std::string("apple\r\n\0banana", 14), {"apple"}},
  };
  for (const auto& c : cases) EXPECT_EQ(wordsOf(c.bytes), c.words) << c.what;
}

TEST(WordFile, EmptyFileGivesNoWords) { EXPECT_TRUE(wordsOf("").empty()); }

// 49 bytes is kept and 50 is dropped. In the mixed file, the too-long first line and the
// 1000-character last line, which has no line end, are both dropped, and the 49-character line
// between them stays.
TEST(WordFile, KeepsWordsUpTo49Bytes) {
  const std::string longest(49, 'x');
  const std::string tooLong(50, 'y');
  EXPECT_EQ(wordsOf(longest), WordList{longest});
  EXPECT_TRUE(wordsOf(tooLong).empty());
  EXPECT_EQ(wordsOf(tooLong + "\r\n" + longest + "\r\n" + std::string(1000, 'z')),
            WordList{longest});
}

// 49 Cyrillic letters take 98 bytes and are still a word of 49 characters.
TEST(WordFile, CountsTheLengthLimitInCharacters) {
  // "ж" is two bytes in UTF-8, so longest is 98 bytes. A byte limit of 49 would drop it, so
  // keeping it shows the limit counts characters. tooLong reaches 50 characters.
  std::string longest;
  for (int i = 0; i < 49; ++i) longest += "ж";
  const std::string tooLong = longest + "я";
  EXPECT_EQ(wordsOf(longest + "\n" + tooLong), WordList{longest});
}

TEST(WordFile, KeepsOrderAndDuplicatesAroundDroppedLines) {
  const std::string tooLong(50, 'q');
  // filterWords is called on a ready-made list, bypassing the split, so this checks filtering
  // alone. Empty and 50-character lines vanish, while the repeated "pear" and the original order
  // survive.
  const WordList lines = {"", "", "pear", tooLong, tooLong, "apple", "", "pear", tooLong, "a"};
  WordList words = lines;
  filterWords(words);
  EXPECT_EQ(words, (WordList{"pear", "apple", "pear", "a"}));
}

}  // namespace
}  // namespace corvane
