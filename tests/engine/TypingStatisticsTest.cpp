// The statistics count typed and missed words and correct and wrong keys per
// stage, and derive speed and accuracy from them.
#include "engine/TypingStatistics.h"

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

TEST(StageStatistics, DerivesSpeedAndAccuracy) {
  struct Case {
    std::uint32_t correct, keys, ms;
    double wpm, accuracy;
  };
  const Case cases[] = {
      {0, 0, 0, 0.0, 1.0},
      {50, 50, 60000, 10.0, 1.0},
      {150, 200, 30000, 60.0, 0.75},
      {1, 4, 1000, 12.0, 0.25},
  };
  for (const auto& c : cases) {
    StageStatistics s;
    s.correctKeys = c.correct;
    s.keys = c.keys;
    s.playedMs = c.ms;
    EXPECT_DOUBLE_EQ(s.wordsPerMinute(), c.wpm);
    EXPECT_DOUBLE_EQ(s.accuracy(), c.accuracy);
  }
}

class GameStatistics : public GameFixture {};

TEST_F(GameStatistics, CountsWhatHappensInEachStage) {
  startUp();
  newGame();
  game.produceTimer.setEnabled(false);
  place("cat", kFaller);
  place("dog", kFaller, 100, 470, 1);
  type("cxcat");  // c locks, x misses, c locks again, a and t complete
  game.dropTimer.fire();  // dog lands
  clearStage(1, 1);

  const auto& stages = game.statistics.stages();
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(stages[0].stage, 1);
  EXPECT_EQ(stages[0].wordsTyped, 1u);
  EXPECT_EQ(stages[0].wordsMissed, 1u);
  EXPECT_EQ(stages[0].keys, 5u);
  EXPECT_EQ(stages[0].correctKeys, 4u);
  EXPECT_EQ(stages[0].playedMs, 100u);
  EXPECT_EQ(stages[1].stage, 2);
  EXPECT_EQ(game.statistics.total().keys, 5u);

  game.menu.closeGame.activate();
  EXPECT_EQ(game.statistics.stages().size(), 2u) << "the last game stays on show";
  newGame("Bob");
  EXPECT_EQ(game.statistics.stages().size(), 1u);
}

}  // namespace
}  // namespace corvane::testing
