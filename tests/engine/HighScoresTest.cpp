// The high-score table is read from score.dat at start-up and again for
// the score list, so results another game saved meanwhile show; a table
// that cannot be read, whole or in part, is told of and start-up completes.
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

}  // namespace
}  // namespace corvane::testing
