// Racing the best game: a small game with scores worked out by hand is
// recorded, then raced; the figure compares both games after as many drop
// ticks.
#include <gtest/gtest.h>

#include <optional>

#include "GameFixture.h"
#include "replay/pace/PaceAgainstBest.h"
#include "replay/ReplayRecorder.h"
#include "replay/pace/ScorePace.h"

namespace corvane::testing {
namespace {

// One stage of three plain fallers at 1.00 pixels a tick, one every 1000 ms:
// a three-letter word is worth 3 x 10000 x 2 / 2 x 1.00 / 1000 = 30.
const StageRows kThreeFallers = {{3, 100, 0, 100, 0, 100, 0, 1000}};
constexpr std::uint32_t kWordValue = 30;

class PaceAgainstBestTest : public GameFixture {
 protected:
  PaceAgainstBestTest() {
    dir.write("01.txt", "cat\ndog\nelk\nfox\ngnu\n");
    dir.write("Stage.dat", stageFile(kThreeFallers));
    recorder.recorded = [this](const Replay& replay) { replays.push_back(replay); };
    game.setRecorder(pace);
    startUp();
  }

  // Types the newest word on the field whole.
  void typeNewestWord() {
    const std::string text = state.slot(state.nextSlot - 1).text;
    ASSERT_EQ(text.size(), 3u);
    for (char key : text) game.keyTyped(key, 0);
  }

  // Ticks 1 and 2, a word typed, tick 3, a second word typed after tick 4,
  // tick 5, Close game: 0 after ticks 0 and 1, 30 after ticks 2 and 3, 60
  // after tick 4 and on.
  void playTwoWords() {
    newGame("Ann");
    game.produceTimer.fire();
    game.dropTimer.fire();
    game.dropTimer.fire();
    typeNewestWord();
    game.dropTimer.fire();
    game.produceTimer.fire();
    game.dropTimer.fire();
    typeNewestWord();
    game.dropTimer.fire();
    game.menu.closeGame.click();
  }

  ReplayRecorder recorder{[] { return std::int64_t{0}; }};
  std::vector<Replay> replays;
  std::optional<Replay> best;
  std::vector<std::string> bestAskedFor;
  PaceAgainstBest pace{recorder, [this](const std::string& player) {
                         bestAskedFor.push_back(player);
                         return best;
                       }};
};

TEST_F(PaceAgainstBestTest, KnowsTheBestGamesScoreAfterEachDropTick) {
  playTwoWords();
  ASSERT_EQ(replays.size(), 1u) << "the recorder behind the race still hears the game";
  ASSERT_EQ(replays[0].finalScore, 2 * kWordValue);

  const ScorePace paceOfBest(replays[0]);
  const std::uint32_t expected[] = {0, 0, 30, 30, 60, 60, 60, 60};
  for (std::size_t ticks = 0; ticks < std::size(expected); ++ticks) {
    EXPECT_EQ(paceOfBest.scoreAfter(ticks), expected[ticks]) << "after " << ticks << " drop ticks";
  }
}

TEST_F(PaceAgainstBestTest, ShowsHowFarAheadOrBehindTheBestThisGameIs) {
  playTwoWords();
  ASSERT_EQ(replays.size(), 1u);
  best = replays[0];
  pace.setOn(true);

  newGame("Ann");
  EXPECT_EQ(bestAskedFor, std::vector<std::string>{"Ann"});
  EXPECT_EQ(pace.text(state.score), "best: 0");
  game.produceTimer.fire();
  game.dropTimer.fire();
  typeNewestWord();  // one tick earlier than the best
  EXPECT_EQ(pace.text(state.score), "best: +30");
  game.dropTimer.fire();
  EXPECT_EQ(pace.text(state.score), "best: 0");
  game.dropTimer.fire();
  game.dropTimer.fire();
  EXPECT_EQ(pace.text(state.score), "best: -30") << "the best had its second word after 4 ticks";
  for (int tick = 0; tick < 5; ++tick) game.dropTimer.fire();
  EXPECT_EQ(pace.text(state.score), "best: -30") << "past its end the best stays at its final score";
  game.menu.closeGame.click();
  EXPECT_EQ(pace.text(state.score), "") << "between games there is no race";
}

TEST_F(PaceAgainstBestTest, RacesOnlyWhenOnFromStageOneAgainstABest) {
  newGame("Ann");
  EXPECT_EQ(pace.text(0), "") << "off";
  EXPECT_TRUE(bestAskedFor.empty()) << "off, the folder is not read";
  game.menu.closeGame.click();

  pace.setOn(true);
  newGame("Ann");
  EXPECT_EQ(pace.text(0), "") << "no best yet";
  game.menu.closeGame.click();

  best = replays[0];
  desktop.answer("Ann");
  game.newPracticeGame(startingFocus(), {});
  ASSERT_TRUE(state.playing);
  ASSERT_EQ(state.currentStage, 1);
  EXPECT_EQ(pace.text(0), "") << "a practice does not race";
  EXPECT_EQ(bestAskedFor.size(), 1u) << "nor is the best looked for";
  game.menu.closeGame.click();

  dir.write("Stage.dat", stageFile(StageRows(5, kThreeFallers[0])));
  startUp();
  game.stageSelection.select(2);
  game.flow.applySelectedStage();
  newGame("Ann");
  ASSERT_GT(state.currentStage, 1);
  EXPECT_EQ(pace.text(0), "") << "a game from a later stage does not race";
  EXPECT_EQ(bestAskedFor.size(), 1u);
}

TEST(PaceText, SaysAheadWithAPlusAndBehindWithAMinus) {
  EXPECT_EQ(paceText(1120, 1000), "best: +120");
  EXPECT_EQ(paceText(960, 1000), "best: -40");
  EXPECT_EQ(paceText(0, 0), "best: 0");
  EXPECT_EQ(paceText(0, 4'000'000'000u), "best: -4000000000") << "no wrap-around";
}

}  // namespace
}  // namespace corvane::testing
