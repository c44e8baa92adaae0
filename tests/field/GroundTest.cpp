// The ground row loses a level per hit under a landed faller, never touches
// a cell outside 1 to 99, regains levels up to 7 and is aimed at only while
// at most 19 cells stand.
#include "field/Ground.h"

#include <gtest/gtest.h>

#include <set>

#include "field/FieldColors.h"
#include "toolkit/Random.h"
#include "toolkit/headless/RecordingCanvas.h"

namespace corvane {
namespace {

TGround groundOf(std::uint8_t level) {
  TGround ground;
  for (int cell = 1; cell <= TGround::kCells; ++cell) ground[cell] = level;
  return ground;
}

int standing(const TGround& ground) {
  int count = 0;
  for (int cell = 1; cell <= TGround::kCells; ++cell) count += ground[cell] > 0;
  return count;
}

TEST(DamageGround, LowersOnlyExistingStandingCells) {
  struct Case {
    int first, count;
    bool lowered;
    int standingAfter;
  };
  const Case cases[] = {
      {10, 5, true, 94}, {1, 99, true, 0},  {95, 10, true, 94},  // past the right edge
      {-3, 6, true, 97}, {50, 0, false, 99}, {120, 4, false, 99},
  };
  for (const auto& c : cases) {
    TGround ground = groundOf(1);
    EXPECT_EQ(DamageGround(ground, c.first, c.count), c.lowered) << c.first << "+" << c.count;
    EXPECT_EQ(standing(ground), c.standingAfter) << c.first << "+" << c.count;
    EXPECT_EQ(GroundDestroyed(ground), c.standingAfter == 0);
  }
  TGround ground = groundOf(1);
  DamageGround(ground, 10, 5);
  EXPECT_FALSE(DamageGround(ground, 10, 5)) << "cells at 0 stay at 0 and make no beep";
}

TEST(RepairGround, RaisesRandomCellsUpToSeven) {
  Random random(3);
  TGround top = groundOf(7);
  RepairGround(top, 3, random);
  EXPECT_EQ(standing(top), 99);
  for (int cell = 1; cell <= TGround::kCells; ++cell) EXPECT_EQ(top[cell], 7);

  TGround bare = groundOf(0);
  RepairGround(bare, 500, random);
  EXPECT_GT(standing(bare), 90) << "destroyed cells can be rebuilt";
  for (int cell = 1; cell <= TGround::kCells; ++cell) EXPECT_LE(bare[cell], 7);
}

TEST(PickStandingCell, AimsOnlyWhileAtMostNineteenStand) {
  Random random(11);
  for (int count : {0, 1, 19, 20, 99}) {
    TGround ground = groundOf(0);
    std::set<int> up;
    for (int i = 0; i < count; ++i) {
      const int cell = 1 + (i * 37) % 99;
      ground[cell] = 3;
      up.insert(cell);
    }
    std::uint8_t cell = 77;
    const bool picked = PickStandingCell(ground, cell, random);
    EXPECT_EQ(picked, count >= 1 && count <= 19) << count;
    if (picked) {
      EXPECT_TRUE(up.count(cell)) << count;
    } else {
      EXPECT_EQ(cell, 0) << count;
    }
  }
}

TEST(DrawGround, PaintsNinetyNineBlocksInTheirLevelColours) {
  RecordingCanvas canvas(792, 500);
  TGround ground = groundOf(1);
  ground[1] = 7;
  ground[99] = 0;
  DrawGround(ground, canvas);
  ASSERT_EQ(canvas.rects().size(), 99u);
  EXPECT_EQ(canvas.rects()[0].brush, rgb(255, 255, 255));
  EXPECT_EQ(canvas.rects()[1].brush, rgb(255, 255, 0));
  EXPECT_EQ(canvas.rects()[98].brush, kFieldBackground);
  for (int i = 0; i < 99; ++i) {
    const auto& r = canvas.rects()[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.left, 8 * i);
    EXPECT_EQ(r.right, 8 * i + 8);
    EXPECT_EQ(r.top, 480);
    EXPECT_EQ(r.bottom, 510);
    EXPECT_EQ(r.pen, kFieldBackground);
    EXPECT_EQ(r.brushStyle, BrushStyle::Solid);
  }
}

}  // namespace
}  // namespace corvane
