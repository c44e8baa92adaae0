// The game names a sound for each event of play, in the order the events
// happen: a mistyped key, a typed word, a rebuilt cell, a worn cell, a
// cleared stage and the end of the game.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

using Played = std::vector<SoundEffect>;

class GameSounds : public GameFixture {
 protected:
  void SetUp() override {
    startUp();
    newGame();
    game.produceTimer.setEnabled(false);
  }
};

TEST_F(GameSounds, APlayedStageSoundsEachEventInOrder) {
  place("cat", kFaller);
  // Eight letters of a riser rebuild two cells: every cell is at level 1,
  // so each repair raises one.
  place("launcher", kRiser, 300, 300);
  place("wolf", kFaller, 80, 468, 1);
  EXPECT_EQ(sounds.played, Played{}) << "a new game is silent";

  type("x");
  type("cat");
  type("launcher");
  game.dropTimer.fire();  // wolf lands on standing cells
  clearStage(2, 1);
  game.menu.closeGame.activate();

  EXPECT_EQ(sounds.played, (Played{SoundEffect::Mistype, SoundEffect::Hit, SoundEffect::Hit, SoundEffect::CellRebuilt,
                                   SoundEffect::CellLost, SoundEffect::StageCleared, SoundEffect::GameOver}));
}

TEST_F(GameSounds, TheLastCellSoundsItsLossThenTheEndOfTheGame) {
  for (int cell = 1; cell <= Ground::kCells; ++cell) state.ground[cell] = cell == 11 ? 1 : 0;
  place("wolf", kFaller, 80, 468, 1);
  game.dropTimer.fire();
  EXPECT_FALSE(state.playing);
  EXPECT_EQ(sounds.played, (Played{SoundEffect::CellLost, SoundEffect::GameOver}));
}

TEST_F(GameSounds, AWonGameSoundsTheClearedStageThenTheEnd) {
  state.currentStage = state.stages.stageCount;
  clearStage(1, 0);
  EXPECT_EQ(desktop.messages.back().rfind("Game over!", 0), 0u);
  EXPECT_EQ(sounds.played, (Played{SoundEffect::StageCleared, SoundEffect::GameOver}));
}

TEST_F(GameSounds, FallersOnDestroyedCellsAndKeysBetweenGamesMakeNoSound) {
  place("wasp", kFaller, 0, 468, 1);
  for (int cell = 1; cell <= 4; ++cell) state.ground[cell] = 0;
  game.dropTimer.fire();  // lands on destroyed cells
  EXPECT_EQ(sounds.played, Played{});
  game.menu.closeGame.activate();
  sounds.played.clear();
  type("xyz");
  EXPECT_EQ(sounds.played, Played{}) << "no game, no mistakes";
}

}  // namespace
}  // namespace corvane::testing
