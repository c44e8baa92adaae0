// A missed word is kept until it has been typed right twice since its last
// miss, in any games; words typed right and never missed are not kept.
#include <gtest/gtest.h>

#include "practice/MissedWords.h"

namespace corvane {
namespace {

using Book = std::vector<MissedWord>;

// Each case folds one game into a starting book with withGame at time 500 and compares the whole
// book that comes back. Going by the cases, an entry holds the word, its misses, its right typings
// since the last miss, and a time that becomes 500 only when the game brought a miss. In the
// fourth case, 2 misses plus 1 gives 3, the right typings drop back to 0, and 100 becomes 500.
TEST(MissedWords, AGameFoldsIntoTheBook) {
  struct Case {
    const char* what;
    Book before;
    WordOutcomes game;
    Book after;
  };
  const Case cases[] = {
      {"a miss is kept, a word only typed right is not", {},
       {{"zebra", {0, 1, 0}}, {"apple", {3, 0, 3}}}, {{"zebra", 1, 0, 500}}},
      {"typed right once, with the capital the game gave it", {{"zebra", 1, 0, 100}},
       {{"Zebra", {1, 0, 1}}}, {{"zebra", 1, 1, 100}}},
      {"typed right a second time: learnt", {{"zebra", 1, 1, 100}}, {{"zebra", {1, 0, 1}}}, {}},
      {"missed again: one more miss, and two right typings to go again", {{"zebra", 2, 1, 100}},
       {{"zebra", {3, 1, 0}}}, {{"zebra", 3, 0, 500}}},
      {"missed, then typed right twice in the same game: learnt", {}, {{"quartz", {2, 1, 2}}}, {}},
      {"missed, then typed right once in the game: one to go", {{"quartz", 4, 0, 100}},
       {{"quartz", {1, 1, 1}}}, {{"quartz", 5, 1, 500}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withGame(c.before, c.game, 500), c.after) << c.what;
  }
}

TEST(MissedWords, AWordIsTheSameWithACapitalFirstLetter) {
  struct Case {
    const char* shown;
    const char* other;
    bool same;
  };
  // Only the case of the first letter may differ, so "zeBra" is another word, while the non-ASCII
  // "éclair" still matches "Éclair".
  const Case cases[] = {{"zebra", "Zebra", true},   {"Zebra", "zebra", true}, {"éclair", "Éclair", true},
                        {"zebra", "zebr", false},  {"zebra", "zeBra", false}, {"Paris", "Paris", true}};
  for (const Case& c : cases) EXPECT_EQ(sameWord(c.shown, c.other), c.same) << c.shown << " / " << c.other;
}

}  // namespace
}  // namespace corvane
