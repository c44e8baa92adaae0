// Each drop tick moves every live word one step, lets droppers release and
// risers launch at their drop points, retires what left the field, and ends
// the stage or the game at the right moment.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

// Plays drop ticks on hand-placed words only: SetUp disables the producer timer, so every word on
// the field is one a test put there with place.
class DropTick : public GameFixture {
 protected:
  void SetUp() override {
    create();
    newGame();
    game.tmProduce.setEnabled(false);
    state.WordList = {"wxyz"};
  }
  // One tick is one firing of the drop timer, driven by hand instead of waiting for its interval.
  void tick() { game.tmDrop.fire(); }
  // place takes a dropper's or riser's drop points from the seeded generator, so tests overwrite
  // the points and the index of the next one to pass to get fixed positions.
  void setPoints(int slot, std::array<std::uint16_t, 7> points, std::uint8_t next) {
    state.slot(slot).DropPoints = points;
    state.slot(slot).NextDrop = next;
  }
  // Seven x positions 152 apart from 0, capped at 792, the right edge of the field.
  static constexpr std::array<std::uint16_t, 7> kDropperPoints{0, 152, 304, 456, 608, 760, 792};
};

TEST_F(DropTick, NothingToMoveDoesNothing) {
  canvas.clear();
  tick();
  EXPECT_TRUE(canvas.texts().empty());
  EXPECT_EQ(state.FirstLive, 1);
  EXPECT_TRUE(game.tmDrop.enabled());
}

// Moving right at 3.5 from 150 puts the dropper at 153.5, past point 1 (152) but short of point 2
// (304), so it releases a faller at 152 on its own row, into the next slot, and the stage total
// grows by one, to 21.
TEST_F(DropTick, ARightDropperReleasesBetweenItsPoints) {
  const int dropper = place("droppers10", kRightDropper, 150, 40, 3.5);
  setPoints(dropper, kDropperPoints, 1);
  tick();
  EXPECT_EQ(state.slot(dropper).NextDrop, 2);
  ASSERT_EQ(state.NextSlot, dropper + 2);
  EXPECT_EQ(state.StageTotal, 21);
  const TDropWord& released = state.slot(dropper + 1);
  EXPECT_TRUE(isFaller(released.Kind));
  EXPECT_EQ(released.X, 152);
  EXPECT_EQ(released.Y, 40);
  EXPECT_EQ(released.Text.size(), 3u) << "a 10-letter right dropper allows 3 letters";
}

// From 300 at speed 10 the dropper reaches 310, past both 152 and 304: that point is used up with
// no release. The next tick reaches 320, between points 2 and 3, and that tick releases.
TEST_F(DropTick, ADropperPastTwoPointsReleasesNothingAndWalksOnePointPerTick) {
  const int dropper = place("dropper", kRightDropper, 300, 40, 10);  // 310: past 152 and 304
  setPoints(dropper, kDropperPoints, 1);
  tick();
  EXPECT_EQ(state.slot(dropper).NextDrop, 2);
  EXPECT_EQ(state.NextSlot, dropper + 1);
  tick();  // 320 lies between 304 and 456
  EXPECT_EQ(state.slot(dropper).NextDrop, 3);
  EXPECT_EQ(state.NextSlot, dropper + 2);
}

// A left dropper walks its points downward: from 302 at speed 1 it reaches 301, passes point 2
// (304), releases a four-letter faller at 336 rather than at the point, and aims at point 1 next.
TEST_F(DropTick, ALeftDropperReleasesWhereItEnds) {
  const int dropper = place("ninechars", kLeftDropper, 302, 40, 1);  // rounded X 301
  setPoints(dropper, kDropperPoints, 2);
  tick();
  ASSERT_EQ(state.NextSlot, dropper + 2);
  EXPECT_EQ(state.slot(dropper + 1).Text.size(), 4u);
  EXPECT_EQ(state.slot(dropper + 1).X, 336);
  EXPECT_EQ(state.slot(dropper).NextDrop, 1);
}

// From 6 the dropper reaches 5, past point 1 (8); the release would start left of the field, so
// its X is held at 0.
TEST_F(DropTick, AReleaseNeverSticksOutOfTheField) {
  const int dropper = place("ab", kLeftDropper, 6, 40, 1);  // leftmost cell, word longer than it
  setPoints(dropper, {0, 8, 304, 456, 608, 760, 792}, 1);
  tick();
  ASSERT_EQ(state.NextSlot, dropper + 2);
  EXPECT_EQ(state.slot(dropper + 1).X, 0);
}

// Rising at 30 from 70 the riser reaches 40, above both 60 and 50, yet only one word is launched,
// a dropper of either direction at the riser's height; the second launch waits for the next tick.
TEST_F(DropTick, ARiserLaunchesOneDropperPerTick) {
  const int riser = place("risers", kRiser, 300, 70, 30);  // to 40: above points 60 and 50
  setPoints(riser, {0, 20, 50, 60, 90, 0, 0}, 3);
  tick();
  EXPECT_EQ(state.NextSlot, riser + 2);
  EXPECT_EQ(state.slot(riser).NextDrop, 2);
  const TDropWord& launched = state.slot(riser + 1);
  EXPECT_TRUE(launched.Kind == kRightDropper || launched.Kind == kLeftDropper);
  EXPECT_EQ(launched.Y, 40);
  tick();  // at 10 it is above 50 too: the second launch comes a tick later
  EXPECT_EQ(state.NextSlot, riser + 3);
  EXPECT_EQ(state.slot(riser).NextDrop, 1);
  tick();  // at -20 nothing passes any more
  EXPECT_EQ(state.NextSlot, riser + 3);
}

// 'w' locks the faller, and at y 468 one step takes it off the field. x 80 maps to ground cell 80
// / 8 + 1 = 11, so its four letters wear cells 11 to 14 from 1 to 0 and leave 10 and 15 alone.
TEST_F(DropTick, AnEscapedTargetFallerReleasesTheLockAndWearsTheGround) {
  const int faller = place("wolf", kFaller, 80, 468, 1);
  game.FormKeyPress('w');
  ASSERT_EQ(state.Target, faller);
  tick();
  EXPECT_EQ(state.slot(faller).Kind, kGone);
  EXPECT_EQ(state.Target, 0);
  EXPECT_EQ(state.TypedCount, 0);
  EXPECT_EQ(state.TargetPriority, 0);
  EXPECT_EQ(state.Escapes, 1);
  EXPECT_EQ(desktop.beeps, 1);
  for (int cell = 11; cell <= 14; ++cell) EXPECT_EQ(state.Ground[cell], 0);
  EXPECT_EQ(state.Ground[10], 1);
  EXPECT_EQ(state.Ground[15], 1);

  place("wasp", kFaller, 80, 469, 0);
  tick();
  EXPECT_EQ(desktop.beeps, 1) << "landing on destroyed cells makes no sound";
  EXPECT_EQ(state.Escapes, 2);
}

// A glider leaving past the left edge and a riser leaving past the top both count as escapes, but
// neither beeps nor wears the ground.
TEST_F(DropTick, OtherKindsEscapeWithoutTouchingTheGround) {
  place("glide", kLeftGlider, 0.5, 100, 1);
  place("rise", kRiser, 100, -7.5, 1);
  tick();
  EXPECT_EQ(state.Escapes, 2);
  EXPECT_EQ(desktop.beeps, 0);
  for (int cell = 1; cell <= TGround::kCells; ++cell) EXPECT_EQ(state.Ground[cell], 1);
}

// Only cell 40 stands, and x 312 maps to 312 / 8 + 1 = 40. Wearing it ends the game within the
// tick: the faller is not counted, nor is the glider placed after it, which would reach 880, past
// the field.
TEST_F(DropTick, TheLastGroundCellEndsTheGameAtOnce) {
  for (int cell = 1; cell <= TGround::kCells; ++cell) state.Ground[cell] = cell == 40 ? 1 : 0;
  place("dive", kFaller, 312, 470, 1);
  place("zero", kRightGlider, 780, 100, 100);
  tick();
  EXPECT_EQ(state.Escapes, 0) << "the last word is not counted";
  EXPECT_FALSE(game.tmDrop.enabled());
  EXPECT_EQ(desktop.messages.back().rfind("Game over!", 0), 0u);
  EXPECT_EQ(state.Scores.ScoreCount, 1);
}

// The first tick retires the glider, so FirstLive moves on to the faller; once the faller is gone
// too, the next tick moves on to stage 2 with the drop timer still running.
TEST_F(DropTick, AStageEndsWhenEveryWordIsGone) {
  state.StageTotal = 2;
  const int first = place("left", kLeftGlider, 0.5, 100, 1);
  const int second = place("right", kFaller, 200, 100, 1);
  tick();
  EXPECT_EQ(state.FirstLive, second);
  state.slot(second).Kind = kGone;
  tick();
  EXPECT_EQ(state.slot(first).Kind, kEmptySlot) << "the next stage empties the slots";
  EXPECT_EQ(state.CurrentStage, 2);
  EXPECT_EQ(desktop.messages.back(), "Stage 2");
  EXPECT_TRUE(game.tmDrop.enabled());
}

// After one tick at speed 2 the target sits at y 102; its typed part is drawn first and the rest
// two 8-pixel cells further right, at 80 + 2 * 8 = 96.
TEST_F(DropTick, TheTargetIsDrawnWithItsTypedPartAfterTheMove) {
  place("moth", kFaller, 80, 100, 2);
  game.FormKeyPress('m');
  game.FormKeyPress('o');
  canvas.clear();
  tick();
  ASSERT_GE(canvas.texts().size(), 2u);
  const auto& typed = canvas.texts()[canvas.texts().size() - 2];
  const auto& rest = canvas.texts().back();
  EXPECT_EQ(typed.text, "mo");
  EXPECT_EQ(typed.color, kTypedColor);
  EXPECT_EQ(typed.y, 102);
  EXPECT_EQ(rest.text, "th");
  EXPECT_EQ(rest.x, 96);
}

// With the stage total at the slot limit there is no slot for a release, yet NextDrop still moves
// past the point.
TEST_F(DropTick, NoReleaseOnceTheSlotsAreFull) {
  const int dropper = place("droppers10", kRightDropper, 150, 40, 3.5);
  setPoints(dropper, kDropperPoints, 1);
  state.StageTotal = GameState::kStageSlots;
  tick();
  EXPECT_EQ(state.NextSlot, dropper + 1);
  EXPECT_EQ(state.slot(dropper).NextDrop, 2) << "the point is used up all the same";
}

}  // namespace
}  // namespace corvane::testing
