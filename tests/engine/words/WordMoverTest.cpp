// Each drop tick moves every live word one step, lets droppers release and
// risers launch at their drop points, retires what left the field, and ends
// the stage or the game at the right moment.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

class DropTick : public GameFixture {
 protected:
  void SetUp() override {
    startUp();
    newGame();
    game.produceTimer.setEnabled(false);
    state.words = {"wxyz"};
  }
  void tick() { game.dropTimer.fire(); }
  void setPoints(int slot, std::array<std::uint16_t, 7> points, std::uint8_t next) {
    state.slot(slot).dropPoints = points;
    state.slot(slot).nextDrop = next;
  }
  static constexpr std::array<std::uint16_t, 7> kDropperPoints{0, 152, 304, 456, 608, 760, 792};
};

TEST_F(DropTick, NothingToMoveDoesNothing) {
  canvas.clear();
  tick();
  EXPECT_TRUE(canvas.texts().empty());
  EXPECT_EQ(state.firstLive, 1);
  EXPECT_TRUE(game.dropTimer.enabled());
}

TEST_F(DropTick, ARightDropperReleasesBetweenItsPoints) {
  const int dropper = place("droppers10", kRightDropper, 150, 40, 3.5);
  setPoints(dropper, kDropperPoints, 1);
  tick();
  EXPECT_EQ(state.slot(dropper).nextDrop, 2);
  ASSERT_EQ(state.nextSlot, dropper + 2);
  EXPECT_EQ(state.stageTotal, 21);
  const DropWord& released = state.slot(dropper + 1);
  EXPECT_TRUE(isFaller(released.kind));
  EXPECT_EQ(released.x, 152);
  EXPECT_EQ(released.y, 40);
  EXPECT_EQ(released.text.size(), 3u) << "a 10-letter right dropper allows 3 letters";
}

TEST_F(DropTick, ADropperPastTwoPointsReleasesNothingAndWalksOnePointPerTick) {
  const int dropper = place("dropper", kRightDropper, 300, 40, 10);  // 310: past 152 and 304
  setPoints(dropper, kDropperPoints, 1);
  tick();
  EXPECT_EQ(state.slot(dropper).nextDrop, 2);
  EXPECT_EQ(state.nextSlot, dropper + 1);
  tick();  // 320 lies between 304 and 456
  EXPECT_EQ(state.slot(dropper).nextDrop, 3);
  EXPECT_EQ(state.nextSlot, dropper + 2);
}

TEST_F(DropTick, ALeftDropperReleasesWhereItEnds) {
  const int dropper = place("ninechars", kLeftDropper, 302, 40, 1);  // rounded X 301
  setPoints(dropper, kDropperPoints, 2);
  tick();
  ASSERT_EQ(state.nextSlot, dropper + 2);
  EXPECT_EQ(state.slot(dropper + 1).text.size(), 4u);
  EXPECT_EQ(state.slot(dropper + 1).x, 336);
  EXPECT_EQ(state.slot(dropper).nextDrop, 1);
}

TEST_F(DropTick, AReleaseNeverSticksOutOfTheField) {
  const int dropper = place("ab", kLeftDropper, 6, 40, 1);  // leftmost cell, word longer than it
  setPoints(dropper, {0, 8, 304, 456, 608, 760, 792}, 1);
  tick();
  ASSERT_EQ(state.nextSlot, dropper + 2);
  EXPECT_EQ(state.slot(dropper + 1).x, 0);
}

TEST_F(DropTick, ARiserLaunchesOneDropperPerTick) {
  const int riser = place("risers", kRiser, 300, 70, 30);  // to 40: above points 60 and 50
  setPoints(riser, {0, 20, 50, 60, 90, 0, 0}, 3);
  tick();
  EXPECT_EQ(state.nextSlot, riser + 2);
  EXPECT_EQ(state.slot(riser).nextDrop, 2);
  const DropWord& launched = state.slot(riser + 1);
  EXPECT_TRUE(launched.kind == kRightDropper || launched.kind == kLeftDropper);
  EXPECT_EQ(launched.y, 40);
  tick();  // at 10 it is above 50 too: the second launch comes a tick later
  EXPECT_EQ(state.nextSlot, riser + 3);
  EXPECT_EQ(state.slot(riser).nextDrop, 1);
  tick();  // at -20 nothing passes any more
  EXPECT_EQ(state.nextSlot, riser + 3);
}

TEST_F(DropTick, AnEscapedTargetFallerReleasesTheLockAndWearsTheGround) {
  const int faller = place("wolf", kFaller, 80, 468, 1);
  type("w");
  ASSERT_EQ(state.target, faller);
  tick();
  EXPECT_EQ(state.slot(faller).kind, kGone);
  EXPECT_EQ(state.target, 0);
  EXPECT_EQ(state.typedCount, 0);
  EXPECT_EQ(state.targetPriority, 0);
  EXPECT_EQ(state.escapes, 1);
  EXPECT_EQ(sounds.played, std::vector{SoundEffect::CellLost});
  for (int cell = 11; cell <= 14; ++cell) EXPECT_EQ(state.ground[cell], 0);
  EXPECT_EQ(state.ground[10], 1);
  EXPECT_EQ(state.ground[15], 1);

  place("wasp", kFaller, 80, 469, 0);
  tick();
  EXPECT_EQ(sounds.played, std::vector{SoundEffect::CellLost}) << "landing on destroyed cells makes no sound";
  EXPECT_EQ(state.escapes, 2);
}

TEST_F(DropTick, OtherKindsEscapeWithoutTouchingTheGround) {
  place("glide", kLeftGlider, 0.5, 100, 1);
  place("rise", kRiser, 100, -7.5, 1);
  tick();
  EXPECT_EQ(state.escapes, 2);
  EXPECT_EQ(sounds.played, std::vector<SoundEffect>{});
  for (int cell = 1; cell <= Ground::kCells; ++cell) EXPECT_EQ(state.ground[cell], 1);
}

TEST_F(DropTick, TheLastGroundCellEndsTheGameAtOnce) {
  for (int cell = 1; cell <= Ground::kCells; ++cell) state.ground[cell] = cell == 40 ? 1 : 0;
  place("dive", kFaller, 312, 470, 1);
  place("zero", kRightGlider, 780, 100, 100);
  tick();
  EXPECT_EQ(state.escapes, 0) << "the last word is not counted";
  EXPECT_FALSE(game.dropTimer.enabled());
  EXPECT_EQ(desktop.messages.back().rfind("Game over!", 0), 0u);
  EXPECT_EQ(game.highScores.table().count, 1);
}

TEST_F(DropTick, AStageEndsWhenEveryWordIsGone) {
  state.stageTotal = 2;
  const int first = place("left", kLeftGlider, 0.5, 100, 1);
  const int second = place("right", kFaller, 200, 100, 1);
  tick();
  EXPECT_EQ(state.firstLive, second);
  state.slot(second).kind = kGone;
  tick();
  EXPECT_EQ(state.slot(first).kind, kEmptySlot) << "the next stage empties the slots";
  EXPECT_EQ(state.currentStage, 2);
  EXPECT_EQ(desktop.messages.back(), "Stage 2");
  EXPECT_TRUE(game.dropTimer.enabled());
}

TEST_F(DropTick, TheTargetIsDrawnWithItsTypedPartAfterTheMove) {
  place("moth", kFaller, 80, 100, 2);
  type("mo");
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

TEST_F(DropTick, NoReleaseOnceTheSlotsAreFull) {
  const int dropper = place("droppers10", kRightDropper, 150, 40, 3.5);
  setPoints(dropper, kDropperPoints, 1);
  state.stageTotal = GameState::kStageSlots;
  tick();
  EXPECT_EQ(state.nextSlot, dropper + 1);
  EXPECT_EQ(state.slot(dropper).nextDrop, 2) << "the point is used up all the same";
}

// What droppers and risers release, from exact draws: the released word's
// length, place, kind and speed, and when a drop point is used up.
class ReleaseDraws : public ScriptedGameFixture {
 protected:
  void SetUp() override {
    // Faller speed 2.0, dropper speed 1.6.
    startStage({20, 200, 0, 170, 5, 160, 0, 1000});
    game.produceTimer.setEnabled(false);
  }
  void tick() { game.dropTimer.fire(); }
  // A dropper or riser standing still at (x, y), at its drop point `next`.
  int placeParent(const std::string& text, std::uint8_t kind, double x, double y,
                  std::array<std::uint16_t, 7> points, std::uint8_t next, double speed = 0) {
    const int slot = place(text, kind, x, y, speed);
    state.slot(slot).dropPoints = points;
    state.slot(slot).nextDrop = next;
    return slot;
  }
  // The drop points a launched dropper draws, the highest of their ranges.
  static Draws launchedPoints() {
    return {drawBelow(19, 0), drawBelow(19, 0), drawBelow(19, 0), drawBelow(19, 0), drawBelow(19, 0)};
  }
  static constexpr std::array<std::uint16_t, 7> kDropperPoints{0, 152, 304, 456, 608, 760, 792};
  static constexpr std::array<std::uint16_t, 7> kRiserPoints{0, 20, 50, 60, 90, 0, 0};
};

TEST_F(ReleaseDraws, DropPointsPassOnlyWhenStrictlyBeyond) {
  struct Case {
    std::uint8_t kind;
    double x, y;  // standing still, so these are the rounded position
    std::uint8_t next;
    bool releases;
    std::uint8_t nextAfter;
  };
  const Case cases[] = {
      // A right dropper between points 1 (152) and 2 (304).
      {kRightDropper, 152, 40, 1, false, 1}, {kRightDropper, 153, 40, 1, true, 2},
      {kRightDropper, 303, 40, 1, true, 2},  {kRightDropper, 304, 40, 1, false, 2},
      // A left dropper between points 2 (304) and 1 (152).
      {kLeftDropper, 304, 40, 2, false, 2},  {kLeftDropper, 303, 40, 2, true, 1},
      {kLeftDropper, 153, 40, 2, true, 1},   {kLeftDropper, 152, 40, 2, false, 1},
      // A riser at its point 3 (60).
      {kRiser, 300, 60, 3, false, 3},        {kRiser, 300, 59, 3, true, 2},
  };
  for (const auto& c : cases) {
    state.firstLive = state.nextSlot = 1;
    state.stageTotal = 20;
    state.words = {"wxyz"};
    const int parent =
        placeParent("abcdefgh", c.kind, c.x, c.y, c.kind == kRiser ? kRiserPoints : kDropperPoints, c.next);
    if (c.releases) {
      queueListWord();
      queue({drawReal(0.9)});
      if (c.kind == kRiser) queue(launchedPoints());
    }
    tick();
    EXPECT_EQ(state.nextSlot, parent + (c.releases ? 2 : 1)) << "kind " << int(c.kind) << " at " << c.x << "," << c.y;
    EXPECT_EQ(state.stageTotal, c.releases ? 21 : 20);
    EXPECT_EQ(state.slot(parent).nextDrop, c.nextAfter) << "kind " << int(c.kind) << " at " << c.x << "," << c.y;
    EXPECT_EQ(script.report(), "") << "kind " << int(c.kind) << " at " << c.x << "," << c.y;
    script.reset();
  }
}

TEST_F(ReleaseDraws, AReleasedWordIsCutToItsParentsLengthAndPlacedByIt) {
  struct Case {
    std::uint8_t kind;
    std::string parent;
    double x, y;  // rounded position after the move
    std::uint8_t next;
    std::string listWord;
    double kindDraw;  // a riser's: above 0.5 a right dropper
    std::string text;
    double releasedX, releasedY;
  };
  const std::string eight = "wxyzwxyz";  // as long as a list word may be at stage 1
  const Case cases[] = {
      // A right dropper passes half its length: a quarter, at least 3.
      {kRightDropper, "abcdefghij", 154, 40, 1, eight, 0.9, "wxy", 152, 40},
      {kRightDropper, "abcdefghijklmnop", 159, 33, 1, eight, 0.9, "wxyz", 152, 33},
      {kRightDropper, "abcdef", 311, 0, 2, eight, 0.9, "wxy", 304, 0},
      // A left dropper its full length: a half, at least 3, ending where it ends.
      {kLeftDropper, "abcdefghij", 301, 40, 2, eight, 0.9, "wxyzw", 336, 40},
      {kLeftDropper, "abcdefghi", 301, 40, 2, "wxyz", 0.9, "wxyz", 336, 40},
      {kLeftDropper, "abcdefg", 301, 40, 2, eight, 0.9, "wxy", 328, 40},
      {kLeftDropper, "abcde", 301, 40, 2, eight, 0.9, "wxy", 312, 40},
      // A riser round(0.8 x its length), at least 5; a left dropper ends
      // 8 x that many pixels right of the riser's left edge.
      {kRiser, "abcd", 301, 40, 3, eight, 0.9, "wxyzw", 301, 40},
      {kRiser, "abcdefghij", 301, 40, 3, eight, 0.9, "wxyzwxyz", 301, 40},
      {kRiser, "abcdefg", 301, 40, 3, eight, 0.1, "wxyzwx", 301, 40},
      {kRiser, "abcdefg", 301, 40, 3, "wxy", 0.1, "wxy", 325, 40},
  };
  for (const auto& c : cases) {
    state.firstLive = state.nextSlot = 1;
    state.words = {c.listWord};
    const int parent =
        placeParent(c.parent, c.kind, c.x, c.y, c.kind == kRiser ? kRiserPoints : kDropperPoints, c.next);
    queueListWord();
    queue({drawReal(c.kindDraw)});
    if (c.kind == kRiser) queue(launchedPoints());
    tick();
    ASSERT_EQ(state.nextSlot, parent + 2) << c.parent;
    const DropWord& released = state.slot(parent + 1);
    EXPECT_EQ(released.text, c.text) << c.parent;
    EXPECT_EQ(released.x, c.releasedX) << c.parent;
    EXPECT_EQ(released.y, c.releasedY) << c.parent;
    EXPECT_EQ(script.report(), "") << c.parent;
    script.reset();
  }
}

TEST_F(ReleaseDraws, AReleasedWordsKindAndSpeedComeFromItsDraws) {
  struct Case {
    std::uint8_t parentKind;
    Draws draws;
    std::uint8_t kind;
    double speed;
  };
  const Case cases[] = {
      // From a dropper: a faller above 0.2, else a fast faller above 0.1.
      {kRightDropper, {drawReal(0.2000001)}, kFaller, 2.0},
      {kRightDropper, {drawReal(0.2), drawReal(0.1000001)}, kFastFaller, 3.0},
      {kLeftDropper, {drawReal(0.2), drawReal(0.1)}, kRapidFaller, 4.8},
      // From a riser: a right dropper above 0.5.
      {kRiser, {drawReal(0.5000001)}, kRightDropper, 1.6},
      {kRiser, {drawReal(0.5)}, kLeftDropper, 1.6},
  };
  for (const auto& c : cases) {
    state.firstLive = state.nextSlot = 1;
    state.words = {"wxyz"};
    const bool riser = c.parentKind == kRiser;
    const std::uint8_t next = riser ? 3 : c.parentKind == kRightDropper ? 1 : 2;
    const int parent =
        placeParent("abcdefgh", c.parentKind, riser ? 300 : 200, 40, riser ? kRiserPoints : kDropperPoints, next);
    queueListWord();
    queue(c.draws);
    if (riser) queue(launchedPoints());
    tick();
    ASSERT_EQ(state.nextSlot, parent + 2) << "kind " << int(c.kind);
    EXPECT_EQ(state.slot(parent + 1).kind, c.kind);
    EXPECT_DOUBLE_EQ(state.slot(parent + 1).speed, c.speed) << "kind " << int(c.kind);
    EXPECT_EQ(script.report(), "") << "kind " << int(c.kind);
    script.reset();
  }
}

TEST_F(ReleaseDraws, AReleaseOnAWordOfItsKindIsRefusedAndItsPointUsedUp) {
  struct Parent {
    std::uint8_t kind;
    std::string text;
    double x;
    std::uint8_t next, nextAfter;
  };
  // It would release the faller "wxy" at (152, 40).
  const Parent right{kRightDropper, "abcdefghij", 154, 1, 2};
  // It would release the faller "wxyz" at (344, 40).
  const Parent left{kLeftDropper, "abcdefghij", 301, 2, 1};
  // It would launch the right dropper "wxyz" at (300, 40).
  const Parent riser{kRiser, "abcdefgh", 300, 3, 2};
  struct Case {
    const Parent& parent;
    std::uint8_t kind;  // of the word in the way
    double x, y;
    bool released;
  };
  const Case cases[] = {
      {right, kFaller, 152, 40, false},    {right, kFaller, 130, 51, false},
      {right, kFaller, 176, 40, true},     {right, kFaller, 152, 52, true},
      {right, kFaller, 152, 28, true},     {right, kFastFaller, 152, 40, true},
      {left, kFaller, 360, 40, false},     {left, kFaller, 376, 40, true},
      {riser, kRightDropper, 330, 45, false}, {riser, kLeftDropper, 300, 40, true},
  };
  for (const auto& c : cases) {
    state.firstLive = state.nextSlot = 1;
    state.stageTotal = 20;
    state.words = {"wxyz"};
    // A dropper in the way stands past its last point, releasing nothing.
    const int inTheWay = place("abc", c.kind, c.x, c.y);
    state.slot(inTheWay).nextDrop = c.kind == kRightDropper ? 6 : 0;
    const Parent& p = c.parent;
    const int parent =
        placeParent(p.text, p.kind, p.x, 40, p.kind == kRiser ? kRiserPoints : kDropperPoints, p.next);
    queueListWord();
    queue({drawReal(0.9)});
    if (p.kind == kRiser && c.released) queue(launchedPoints());
    tick();
    const std::string what = "kind " + std::to_string(c.kind) + " at " + std::to_string(c.x) + "," +
                             std::to_string(c.y) + " before kind " + std::to_string(p.kind);
    EXPECT_EQ(state.nextSlot, parent + (c.released ? 2 : 1)) << what;
    EXPECT_EQ(state.stageTotal, c.released ? 21 : 20) << what;
    EXPECT_EQ(state.slot(parent).nextDrop, p.nextAfter) << what;
    EXPECT_EQ(script.report(), "") << what;
    script.reset();
  }
}

TEST_F(ReleaseDraws, ADropperReleasesInTheTickItLeavesTheField) {
  state.words = {"wxyz"};
  const int dropper = placeParent("abcd", kRightDropper, 759, 40, kDropperPoints, 5, 1.6);  // to 760.6
  queueListWord();
  queue({drawReal(0.9)});
  tick();
  ASSERT_EQ(state.nextSlot, dropper + 2);
  EXPECT_EQ(state.slot(dropper + 1).text, "wxy");
  EXPECT_EQ(state.slot(dropper + 1).x, 760);
  EXPECT_EQ(state.slot(dropper).kind, kGone);
  EXPECT_EQ(state.slot(dropper).nextDrop, 6);
  EXPECT_EQ(state.escapes, 1);
}

}  // namespace
}  // namespace corvane::testing
