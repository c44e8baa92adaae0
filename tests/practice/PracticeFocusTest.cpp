// The weakest characters: how far behind the player's own average each
// lies in errors and in time, the boosts worked out by hand.
#include <gtest/gtest.h>

#include "practice/PracticeFocus.h"

namespace corvane {
namespace {

using Figures = std::map<char32_t, CharacterFigures>;

CharacterFigures tries(double hits, double misses, double intervalMsSum = 0, double intervalCount = 0) {
  return {hits, misses, intervalMsSum, intervalCount};
}

TEST(PracticeFocus, WeaknessCombinesErrorsAndTimeAgainstThePlayersAverage) {
  struct Case {
    const char* what;
    Figures figures;
    PracticeFocus expected;
  };
  const Case cases[] = {
      // Player: 50 misses in 500 = 0.1; q: 0.5, excess 0.4, boost 1 + 10 x 0.4.
      {"q missed one time in two",
       {{U'a', tries(100, 0)}, {U'b', tries(100, 0)}, {U'c', tries(100, 0)}, {U'd', tries(100, 0)}, {U'q', tries(50, 50)}},
       {{U'q', 5.0}}},
      {"every character as good as the rest", {{U'a', tries(95, 5, 30000, 100)}, {U'b', tries(95, 5, 30000, 100)}}, {}},
      // Player: 60000 ms over 200 = 300 ms; s: 400 ms, 1/3 slower, boost 1 + 2/3.
      {"a slow character", {{U'a', tries(100, 0, 20000, 100)}, {U's', tries(100, 0, 40000, 100)}}, {{U's', 5.0 / 3.0}}},
      {"fewer than ten tries are not judged", {{U'a', tries(1000, 0)}, {U'q', tries(4, 5)}}, {}},
      // Player: 9 misses in 1000; ö: 9 in 10, excess 0.891, boost 9.91 capped at 8.
      {"ten tries are, and the boost has a ceiling", {{U'a', tries(990, 0)}, {U'ö', tries(1, 9)}}, {{U'ö', 8.0}}},
      // Player: 24 misses in 600 = 0.04; x: 8 in 108, boost 1.34, not enough;
      // y: 16 in 92.
      {"a little weaker is not trained",
       {{U'a', tries(400, 0)}, {U'x', tries(100, 8)}, {U'y', tries(76, 16)}},
       {{U'y', 1.0 + 10.0 * (16.0 / 92.0 - 24.0 / 600.0)}}},
  };
  for (const Case& c : cases) {
    const PracticeFocus focus = weakestCharacters(c.figures);
    ASSERT_EQ(focus.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < focus.size(); ++i) {
      EXPECT_EQ(focus[i].character, c.expected[i].character) << c.what;
      EXPECT_NEAR(focus[i].boost, c.expected[i].boost, 1e-9) << c.what;
    }
  }
}

// Four weak characters: the three weakest, weakest first.
TEST(PracticeFocus, TrainsTheThreeWeakestFirst) {
  const Figures figures = {{U'a', tries(1000, 0)}, {U'j', tries(80, 20)}, {U'k', tries(60, 40)},
                           {U'l', tries(70, 30)}, {U'm', tries(90, 10)}};
  const PracticeFocus focus = weakestCharacters(figures);
  ASSERT_EQ(focus.size(), 3u);
  EXPECT_EQ(focus[0].character, U'k');
  EXPECT_EQ(focus[1].character, U'l');
  EXPECT_EQ(focus[2].character, U'j');
}

TEST(PracticeFocus, ANewPlayerTrainsQZAndXThreeTimesAsOften) {
  EXPECT_EQ(startingFocus(), (PracticeFocus{{U'q', 3.0}, {U'z', 3.0}, {U'x', 3.0}}));
  EXPECT_TRUE(weakestCharacters({}).empty());
}

// Too few recent attempts to judge any character: the starting set; judged
// and without weakness: nothing to train.
TEST(PracticeFocus, APlayerWithoutJudgedCharactersPractisesTheStartingSet) {
  EXPECT_EQ(practiceFocus({}), startingFocus());
  EXPECT_EQ(practiceFocus({{U'a', tries(5, 4)}, {U'q', tries(0, 9.9)}}), startingFocus());
  EXPECT_TRUE(practiceFocus({{U'a', tries(9, 1)}, {U'q', tries(9, 1)}}).empty());
  EXPECT_EQ(practiceFocus({{U'a', tries(100, 0)}, {U'q', tries(5, 5)}}), (PracticeFocus{{U'q', 1.0 + 10 * (0.5 - 5.0 / 110)}}));
}

}  // namespace
}  // namespace corvane
