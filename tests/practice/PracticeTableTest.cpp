// A practice draws list words by weight: words with a weak character come
// several times as often, and a list that cannot train anything says so.
#include <gtest/gtest.h>

#include "practice/PracticeTable.h"
#include "toolkit/Random.h"
#include "toolkit/headless/ScriptedRandom.h"

namespace corvane {
namespace {

constexpr int kDraws = 10'000;

// 100 words, the first 10 holding a q: a normal game draws a q-word one
// time in ten.
WordList hundredWords() {
  WordList words;
  for (char first = 'a'; first <= 'j'; ++first) {
    for (char second = 'a'; second <= 'j'; ++second) {
      words.push_back(std::string{first, second, first == 'a' ? 'q' : 'e'});
    }
  }
  return words;
}

bool holdsQ(const std::string& word) { return word.find('q') != std::string::npos; }

double qShareOfDraws(const PracticeTable& table, const WordList& words) {
  Random random(20261217);
  int qWords = 0;
  for (int draw = 0; draw < kDraws; ++draw) qWords += holdsQ(words[table.draw(random)]);
  return static_cast<double>(qWords) / kDraws;
}

// The expected shares by hand: 10 q-words of weight b beside 90 of weight 1
// take 10b / (10b + 90). The tolerance is three standard deviations of a
// share over 10,000 draws, sqrt(p (1 - p) / 10,000): 0.0144 at p = 0.357,
// 0.009 at p = 0.1.
TEST(PracticeTable, WordsWithAWeakCharacterComeAsOftenAsTheirWeightSays) {
  // The figures of a player who misses q one time in two beside four clean
  // letters (the boost 5 worked out in the focus test).
  std::map<char32_t, CharacterFigures> missesQHalfTheTime = {
      {U'a', {100, 0, 0, 0}}, {U'b', {100, 0, 0, 0}}, {U'c', {100, 0, 0, 0}}, {U'd', {100, 0, 0, 0}}, {U'q', {50, 50, 0, 0}}};
  std::map<char32_t, CharacterFigures> noWeakness = {{U'a', {90, 10, 0, 0}}, {U'q', {90, 10, 0, 0}}};
  struct Case {
    const char* what;
    PracticeFocus focus;
    double expectedShare;
    double tolerance;
  };
  const Case cases[] = {
      {"q missed one time in two", weakestCharacters(missesQHalfTheTime), 50.0 / 140.0, 0.0144},
      {"a new player's q, z and x", startingFocus(), 30.0 / 120.0, 0.013},
      {"no weakness", weakestCharacters(noWeakness), 0.1, 0.009},
  };
  const WordList words = hundredWords();
  for (const Case& c : cases) {
    const double share = qShareOfDraws(PracticeTable(words, c.focus), words);
    EXPECT_NEAR(share, c.expectedShare, c.tolerance) << c.what;
  }
  const double weakShare = qShareOfDraws(PracticeTable(words, weakestCharacters(missesQHalfTheTime)), words);
  EXPECT_GE(weakShare, 3 * 0.1) << "at least three times the normal share";
}

// Running totals 1, 4, 5 for "ab", "aq", "ba" with q at boost 3: the real
// times 5 falls in [0, 1) for the first word, [1, 4) for the second.
TEST(PracticeTable, ADrawFindsTheWordWhoseRunningTotalPassesTheRandomPoint) {
  const PracticeTable table({"ab", "aq", "ba"}, {{U'q', 3.0}});
  struct Case {
    double real;
    std::size_t index;
  };
  const Case cases[] = {{0.0, 0}, {0.19, 0}, {0.2, 1}, {0.79, 1}, {0.8, 2}, {0.999999, 2}};
  for (const Case& c : cases) {
    ScriptedRandom random;
    random.queueReal(c.real);
    EXPECT_EQ(table.draw(random), c.index) << "real " << c.real;
    EXPECT_EQ(random.report(), "");
  }
}

// A character counts once per word, and each trained character adds its own
// boost: "qq" weighs 3, "qz" 3 + 2 - 1 = 4, "aa" 1; totals 3, 7, 8.
TEST(PracticeTable, EachTrainedCharacterOfAWordAddsItsBoostOnce) {
  const PracticeTable table({"qq", "qz", "aa"}, {{U'q', 3.0}, {U'z', 2.0}});
  struct Case {
    double real;
    std::size_t index;
  };
  const Case cases[] = {{2.9 / 8, 0}, {3.1 / 8, 1}, {6.9 / 8, 1}, {7.1 / 8, 2}};
  for (const Case& c : cases) {
    ScriptedRandom random;
    random.queueReal(c.real);
    EXPECT_EQ(table.draw(random), c.index) << "real " << c.real;
  }
}

TEST(PracticeTable, AListThatCannotTrainFallsBackToThePlainChoice) {
  struct Case {
    const char* what;
    WordList words;
    PracticeFocus focus;
    bool trains;
  };
  const Case cases[] = {
      {"no word holds a weak character", {"abc", "bcd", "cde"}, {{U'q', 5.0}}, false},
      {"a list of one word", {"queen"}, {{U'q', 5.0}}, false},
      {"an empty list", {}, {{U'q', 5.0}}, false},
      {"nothing to train", {"queen", "abc"}, {}, false},
      {"one word of two", {"queen", "abc"}, {{U'q', 5.0}}, true},
      {"a character beyond ASCII", {"größe", "abc"}, {{U'ö', 5.0}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(PracticeTable(c.words, c.focus).trainsAnything(), c.trains) << c.what;
}

}  // namespace
}  // namespace corvane
