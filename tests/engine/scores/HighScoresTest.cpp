// The high-score table is read from score.dat at start-up and again for
// the score list, so results another game saved meanwhile show; a table
// that cannot be read, whole or in part, is told of and start-up completes;
// the score list after a game marks the player's own entry, and only then.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

using Messages = std::vector<std::string>;

class HighScoresInAGame : public GameFixture {};

TEST_F(HighScoresInAGame, AScoreFileThatCannotBeReadIsToldAtStartUp) {
  std::filesystem::create_directory("score.dat");
  startUp();
  EXPECT_EQ(desktop.errors, (Messages{"Cannot read file score.dat\r" + (dir.path() / "score.dat").string() +
                                      "\rIs a directory\rThe game will not write over it."}));
  EXPECT_EQ(state.currentStage, 1);
  EXPECT_EQ(canvas.rects().size(), 1u);
}

TEST_F(HighScoresInAGame, ScoreListShowsWhatAnotherGameSavedMeanwhile) {
  startUp();
  dir.write("score.dat", "Eve\r\n4\r\n700\r\n");
  game.menu.scoreList.activate();
  ASSERT_EQ(dialogs.shownScores.size(), 1u);
  EXPECT_EQ(dialogs.shownScores[0].count, 1);
  EXPECT_EQ(dialogs.shownScores[0][1], (ScoreEntry{"Eve", 4, 700}));
}

TEST_F(HighScoresInAGame, AMalformedScoreFileIsReportedAndStartUpCompletes) {
  dir.write("score.dat", "Ann\r\nx\r\n10\r\nBob\r\n2\r\n5\r\n");
  startUp();
  EXPECT_EQ(desktop.errors, (Messages{"'x' is not a valid integer value"}));
  EXPECT_EQ(state.currentStage, 1);
  EXPECT_EQ(canvas.rects().size(), 1u);
  EXPECT_EQ(game.highScores.table()[2].name, "Bob");
}

// score.dat holding one entry of Old, stage 1, for each score.
std::string scoreFileOf(const std::vector<std::uint32_t>& scores) {
  std::string file;
  for (const std::uint32_t score : scores) file += "Old\r\n1\r\n" + std::to_string(score) + "\r\n";
  return file;
}

TEST_F(HighScoresInAGame, TheListAfterAGameMarksThePlayersEntryWhereverItRanks) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> before;
    std::uint32_t score;
    int marked;
  };
  const std::vector<std::uint32_t> nineteen(19, 100);
  std::vector<std::uint32_t> twenty = nineteen;
  twenty.push_back(50);
  const Case cases[] = {
      {"the first result", {}, 0, 1},
      {"the best", {500, 100}, 900, 1},
      // A result enters above the entries it equals.
      {"equal to an older entry", {500, 100}, 100, 2},
      {"the twentieth", nineteen, 1, 20},
      {"out of a full table", twenty, 10, 0},
  };
  startUp();
  for (const Case& c : cases) {
    dir.write("score.dat", scoreFileOf(c.before));
    newGame("Ann");
    state.score = c.score;
    game.menu.closeGame.activate();
    EXPECT_EQ(dialogs.markedEntries.back(), c.marked) << c.what;
  }
  game.menu.scoreList.activate();
  EXPECT_EQ(dialogs.markedEntries.back(), 0) << "Score List marks nothing";
}

}  // namespace
}  // namespace corvane::testing
