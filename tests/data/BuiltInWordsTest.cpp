// The built-in table holds 1,763 distinct lowercase words and compounds in
// the order of their letters with the promised lengths, and fillBuiltInWords
// replaces whatever a list held with exactly that table.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "data/BuiltInWords.h"

namespace corvane {
namespace {

std::string lettersOf(std::string_view word) {
  std::string letters;
  std::ranges::remove_copy(word, std::back_inserter(letters), '-');
  return letters;
}

bool isWellFormed(std::string_view word) {
  const bool allowed =
      std::ranges::all_of(word, [](char c) { return c == '-' || (c >= 'a' && c <= 'z'); });
  return allowed && !word.empty() && word.front() != '-' && word.back() != '-' &&
         word.find("--") == std::string_view::npos;
}

TEST(BuiltInWords, TableKeepsItsShapeAndFillsAListInTableOrder) {
  std::map<std::size_t, int> hyphenCounts;
  std::map<std::size_t, int> lengthCounts;
  std::set<char> initials;
  for (std::size_t i = 0; i < kBuiltInWords.size(); ++i) {
    const std::string_view word = kBuiltInWords[i];
    EXPECT_TRUE(isWellFormed(word)) << "entry " << i << ": \"" << word << '"';
    // Strictly rising letters also mean no two entries share their letters.
    if (i > 0) {
      EXPECT_LT(lettersOf(kBuiltInWords[i - 1]), lettersOf(word)) << "entry " << i;
    }
    ++hyphenCounts[static_cast<std::size_t>(std::ranges::count(word, '-'))];
    ++lengthCounts[word.size()];
    if (!word.empty()) {
      initials.insert(word.front());
    }
  }

  const std::map<std::size_t, int> expectedHyphens{{0, 1712}, {1, 49}, {2, 2}};
  EXPECT_EQ(hyphenCounts, expectedHyphens);
  const std::map<std::size_t, int> expectedLengths{
      {2, 2},    {3, 42},  {4, 141}, {5, 174}, {6, 230}, {7, 265}, {8, 243}, {9, 242}, {10, 182},
      {11, 108}, {12, 66}, {13, 43}, {14, 8},  {15, 6},  {16, 5},  {17, 5},  {19, 1}};
  EXPECT_EQ(lengthCounts, expectedLengths);
  EXPECT_EQ(initials.size(), 26u);
  EXPECT_EQ(kBuiltInWords[0], "aardvark");
  EXPECT_EQ(kBuiltInWords[1], "abandon");
  EXPECT_EQ(kBuiltInWords[2], "aboard");
  EXPECT_EQ(kBuiltInWords.back(), "zone");

  WordList list{"left", "over", "from", "01.txt"};
  fillBuiltInWords(list);
  ASSERT_EQ(list.size(), std::size_t{1763});
  EXPECT_TRUE(std::ranges::equal(list, kBuiltInWords));
}

}  // namespace
}  // namespace corvane
