// The smooth view is shown what the classic field shows: the running
// stage's words while it plays or waits in a pause, none behind a stage's
// messages or after game over, and the ground only while a game lasts.
#include "view/GameFieldModel.h"

#include <gtest/gtest.h>

#include "HeadlessGame.h"

namespace corvane {
namespace {

// A game under way.
class GameField : public HeadlessGame {
 protected:
  GameField() {
    game.startUp();
    startGame();
  }
  void startGame() {
    desktop.answer("Ann");
    game.menu.newGame.activate();
  }
  // Two words of the running stage, the second typed by one letter.
  void placeWords() {
    GameState& state = game.state;
    initWord(state.slot(1), 40, 100, "alpha", 2.5, kFaller, random);
    initWord(state.slot(2), 300, 50, "beta", 1.5, kRightGlider, random);
    state.firstLive = 1;
    state.nextSlot = 3;
    state.stageTotal = 5;
    state.target = 2;
    state.typedCount = 1;
  }
};

TEST_F(GameField, ShowsTheRunningStagesWordsFromTheFirstLiveSlot) {
  placeWords();
  ASSERT_EQ(model.wordCount(), 2);
  const FieldWord beta = model.word(1);
  EXPECT_EQ(beta.text, "beta");
  EXPECT_EQ(beta.kind, kRightGlider);
  EXPECT_EQ(beta.x, 300);
  EXPECT_EQ(beta.y, 50);
  EXPECT_EQ(beta.speed, 1.5);
  EXPECT_EQ(model.target(), 1);
  EXPECT_EQ(model.typedCount(), 1);
  EXPECT_EQ(model.groundLevel(1), 1);
  EXPECT_EQ(model.groundLevel(99), 1);

  game.state.firstLive = 2;
  ASSERT_EQ(model.wordCount(), 1);
  EXPECT_EQ(model.word(0).text, "beta");
  EXPECT_EQ(model.target(), 0);
}

TEST_F(GameField, KeepsTheWordsThroughAPause) {
  placeWords();
  game.menu.pause.activate();
  ASSERT_TRUE(game.pause.isActive());
  EXPECT_EQ(model.wordCount(), 2);
  EXPECT_EQ(model.target(), 1);
}

// A lost game leaves live words in their slots; the next game's first
// stage message must not show them.
TEST_F(GameField, ShowsNoWordBehindAStagesMessagesNorAfterGameOver) {
  placeWords();
  game.menu.closeGame.activate();
  EXPECT_EQ(model.wordCount(), 0);
  EXPECT_EQ(model.target(), -1);
  EXPECT_EQ(model.groundLevel(1), 0) << "the ground is gone with the game";

  int wordsDuringMessage = -1;
  desktop.duringMessage = [&](const std::string& text) {
    if (text == "Stage 1") wordsDuringMessage = model.wordCount();
  };
  startGame();
  EXPECT_EQ(wordsDuringMessage, 0);
}

}  // namespace
}  // namespace corvane
