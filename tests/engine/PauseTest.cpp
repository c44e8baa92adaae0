// A paused game stands still: both timers stop, typed keys are ignored, and
// resuming brings back exactly the timers that ran; ending the game ends
// the pause too.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

// Every test here starts inside a running game, so the pause, its menu item and both timers begin
// in their in-game state.
class Pause : public GameFixture {
 protected:
  void SetUp() override {
    startUp();
    newGame();
  }
};

TEST_F(Pause, StopsTheTimersAndIgnoresKeysUntilResumed) {
  place("cat", kFaller);
  game.produceTimer.setEnabled(false);  // the stage's last word already placed
  game.menu.pause.activate();
  EXPECT_TRUE(game.pause.isActive());
  EXPECT_TRUE(game.menu.pause.checked());
  EXPECT_FALSE(game.dropTimer.enabled());
  // While paused the key reaches no word: no target is locked.
  type("c");
  EXPECT_EQ(state.target, 0);

  game.menu.pause.activate();
  EXPECT_FALSE(game.pause.isActive());
  EXPECT_FALSE(game.menu.pause.checked());
  EXPECT_TRUE(game.dropTimer.enabled());
  // Resuming brings back only what ran when the pause began: the drop timer restarts, and the
  // produce timer, switched off before pausing, stays off.
  EXPECT_FALSE(game.produceTimer.enabled());
  type("c");
  EXPECT_NE(state.target, 0);
}

TEST_F(Pause, FocusLossPausesOnlyARunningGame) {
  // The test treats begin() as what a loss of focus calls; a second call while paused leaves the
  // pause in place.
  game.pause.begin();
  EXPECT_TRUE(game.pause.isActive());
  game.pause.begin();
  EXPECT_TRUE(game.pause.isActive()) << "a second loss of focus does not resume";
  game.menu.pause.activate();
  EXPECT_TRUE(game.produceTimer.enabled());

  // Once the game is closed, begin() has no game to pause and the menu item is disabled.
  game.menu.closeGame.activate();
  game.pause.begin();
  EXPECT_FALSE(game.pause.isActive());
  EXPECT_FALSE(game.menu.pause.enabled());
}

TEST_F(Pause, TheStatisticsHoldTheGameWhileTheyAreRead) {
  bool pausedWhileShown = false;
  // The callback runs while the statistics box is on screen, so it sees the pause state during
  // reading.
  dialogs.whileShown = [this, &pausedWhileShown](const std::string&) { pausedWhileShown = game.pause.isActive(); };
  game.menu.statistics.activate();
  EXPECT_TRUE(pausedWhileShown);
  EXPECT_FALSE(game.pause.isActive());
  EXPECT_TRUE(game.dropTimer.enabled());

  game.menu.pause.activate();
  game.menu.statistics.activate();
  EXPECT_TRUE(game.pause.isActive()) << "a game paused before stays paused";
}

TEST_F(Pause, ClosingAPausedGameEndsIt) {
  // The game is paused first, so closing must clear the pause, its check mark and the drop timer
  // together.
  game.menu.pause.activate();
  game.menu.closeGame.activate();
  EXPECT_FALSE(game.pause.isActive());
  EXPECT_FALSE(game.menu.pause.checked());
  EXPECT_FALSE(game.dropTimer.enabled());
  EXPECT_TRUE(game.menu.newGame.enabled());
  newGame("Bob");
  EXPECT_TRUE(game.dropTimer.enabled());
}

}  // namespace
}  // namespace corvane::testing
