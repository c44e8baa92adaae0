// A paused game stands still: both timers stop, typed keys are ignored, and
// resuming brings back exactly the timers that ran; ending the game ends
// the pause too.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

class Pause : public GameFixture {
 protected:
  void SetUp() override {
    create();
    newGame();
  }
};

TEST_F(Pause, StopsTheTimersAndIgnoresKeysUntilResumed) {
  place("cat", kFaller);
  game.tmProduce.setEnabled(false);  // the stage's last word already placed
  game.menu.Pause1.activate();
  EXPECT_TRUE(game.paused());
  EXPECT_TRUE(game.menu.Pause1.checked());
  EXPECT_FALSE(game.tmDrop.enabled());
  game.FormKeyPress('c');
  EXPECT_EQ(state.Target, 0);

  game.menu.Pause1.activate();
  EXPECT_FALSE(game.paused());
  EXPECT_FALSE(game.menu.Pause1.checked());
  EXPECT_TRUE(game.tmDrop.enabled());
  EXPECT_FALSE(game.tmProduce.enabled());
  game.FormKeyPress('c');
  EXPECT_NE(state.Target, 0);
}

TEST_F(Pause, FocusLossPausesOnlyARunningGame) {
  game.pauseForFocusLoss();
  EXPECT_TRUE(game.paused());
  game.pauseForFocusLoss();
  EXPECT_TRUE(game.paused()) << "a second loss of focus does not resume";
  game.menu.Pause1.activate();
  EXPECT_TRUE(game.tmProduce.enabled());

  game.menu.Quit1.activate();
  game.pauseForFocusLoss();
  EXPECT_FALSE(game.paused());
  EXPECT_FALSE(game.menu.Pause1.enabled());
}

TEST_F(Pause, TheStatisticsHoldTheGameWhileTheyAreRead) {
  bool pausedWhileShown = false;
  dialogs.whileShown = [this, &pausedWhileShown](const std::string&) { pausedWhileShown = game.paused(); };
  game.menu.Statistics1.activate();
  EXPECT_TRUE(pausedWhileShown);
  EXPECT_FALSE(game.paused());
  EXPECT_TRUE(game.tmDrop.enabled());

  game.menu.Pause1.activate();
  game.menu.Statistics1.activate();
  EXPECT_TRUE(game.paused()) << "a game paused before stays paused";
}

TEST_F(Pause, ClosingAPausedGameEndsIt) {
  game.menu.Pause1.activate();
  game.menu.Quit1.activate();
  EXPECT_FALSE(game.paused());
  EXPECT_FALSE(game.menu.Pause1.checked());
  EXPECT_FALSE(game.tmDrop.enabled());
  EXPECT_TRUE(game.menu.NewGame1.enabled());
  newGame("Bob");
  EXPECT_TRUE(game.tmDrop.enabled());
}

}  // namespace
}  // namespace corvane::testing
