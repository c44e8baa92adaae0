// The ground row loses a level per hit under a landed faller, never touches
// a cell outside 1 to 99, regains levels up to 7 and is aimed at only while
// at most 19 cells stand.
#include "field/Ground.h"

#include <gtest/gtest.h>


#include "field/FieldColors.h"
#include "toolkit/headless/RecordingCanvas.h"
#include "toolkit/headless/ScriptedRandom.h"

namespace corvane {
namespace {

// Sets every cell from 1 to kCells to the given level; these tests always index cells from 1.
Ground groundOf(std::uint8_t level) {
  Ground ground;
  for (int cell = 1; cell <= Ground::kCells; ++cell) ground[cell] = level;
  return ground;
}

// Counts the cells whose level is above 0, which the tests call standing.
int standing(const Ground& ground) {
  int count = 0;
  for (int cell = 1; cell <= Ground::kCells; ++cell) count += ground[cell] > 0;
  return count;
}

TEST(DamageGround, LowersOnlyExistingStandingCells) {
  struct Case {
    int first, count;
    bool lowered;
    int standingAfter;
  };
  // These cases start from a ground of level 1. Cells 95 to 104 lower only 95 to 99, and -3 to 2
  // lower only cells 1 and 2. A count of 0, or a start past 99, lowers nothing and returns false.
  const Case cases[] = {
      {10, 5, true, 94}, {1, 99, true, 0},  {95, 10, true, 94},  // past the right edge
      {-3, 6, true, 97}, {50, 0, false, 99}, {120, 4, false, 99},
  };
  for (const auto& c : cases) {
    Ground ground = groundOf(1);
    EXPECT_EQ(damageGround(ground, c.first, c.count), c.lowered) << c.first << "+" << c.count;
    EXPECT_EQ(standing(ground), c.standingAfter) << c.first << "+" << c.count;
    EXPECT_EQ(groundDestroyed(ground), c.standingAfter == 0);
  }
  Ground ground = groundOf(1);
  damageGround(ground, 10, 5);
  EXPECT_FALSE(damageGround(ground, 10, 5)) << "cells at 0 stay at 0 and make no beep";
}

TEST(RepairGround, EachRepairRaisesTheDrawnCellUpToSeven) {
  // Each repair raises the cell at random(99) + 1 by one level, and a cell already at 7 stays at
  // 7. In these cases the call returns true only when some cell was raised.
  Ground ground = groundOf(0);
  ground[1] = 6;
  ground[99] = 7;
  ScriptedRandom script;
  // random(99) + 1 per repair: cell 1 twice (6, then the top 7 again), the
  // top cell 99, and the destroyed cell 50.
  script.queueBelow(99, 0).queueBelow(99, 0).queueBelow(99, 98).queueBelow(99, 49);
  EXPECT_TRUE(repairGround(ground, 4, script));
  EXPECT_EQ(ground[1], 7);
  EXPECT_EQ(ground[99], 7);
  EXPECT_EQ(ground[50], 1);
  // Cells 1, 50 and 99 now stand; every other cell is still 0.
  EXPECT_EQ(standing(ground), 3);
  EXPECT_FALSE(repairGround(ground, 0, script));
  script.queueBelow(99, 0).queueBelow(99, 98);
  EXPECT_FALSE(repairGround(ground, 2, script)) << "picks that meet only top cells rebuild nothing";
  EXPECT_EQ(script.report(), "");
}

TEST(PickStandingCell, AimsOnlyWhileAtMostNineteenStand) {
  struct Case {
    int standing;              // cells 2, 4, 6 ... stand
    std::uint32_t draw;        // random(standing), when drawn
    bool picked;
    int cell;
  };
  const Case cases[] = {
      {0, 0, false, 0}, {1, 0, true, 2}, {19, 0, true, 2}, {19, 18, true, 38}, {20, 0, false, 0},
  };
  for (const auto& c : cases) {
    Ground ground = groundOf(0);
    // Cells 2, 4 ... 2n stand at level 3, so draw d picks cell 2(d + 1): draw 18 of 19 gives 38.
    for (int i = 1; i <= c.standing; ++i) ground[2 * i] = 3;
    ScriptedRandom script;
    // A draw is queued only when a pick is expected. The empty report at the end therefore also
    // shows that no draw is made for 0 or 20 standing cells.
    if (c.picked) script.queueBelow(static_cast<std::uint32_t>(c.standing), c.draw);
    // Starting at 77 shows that a failing pick writes 0 into the cell.
    std::uint8_t cell = 77;
    EXPECT_EQ(pickStandingCell(ground, cell, script), c.picked) << c.standing;
    EXPECT_EQ(cell, c.cell) << c.standing;
    EXPECT_EQ(script.report(), "") << c.standing;
  }
}

TEST(DrawGround, PaintsNinetyNineBlocksInTheirLevelColours) {
  const Color levelColors[] = {
      kFieldBackground,  rgb(255, 255, 0), rgb(40, 200, 40),   rgb(30, 150, 200),
      rgb(50, 50, 200), rgb(150, 30, 200), rgb(250, 100, 200), rgb(255, 255, 255),
  };
  RecordingCanvas canvas(792, 500);
  Ground ground;
  for (int cell = 1; cell <= Ground::kCells; ++cell) ground[cell] = static_cast<std::uint8_t>(cell % 8);
  drawGround(ground, canvas);
  ASSERT_EQ(canvas.rects().size(), 99u);
  // Block i draws cell i + 1: 8 pixels wide from x 8i, from y 480 to 510. Its pen is the
  // background colour, which is also the brush of level 0.
  for (int i = 0; i < 99; ++i) {
    const auto& r = canvas.rects()[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.brush, levelColors[(i + 1) % 8]) << "level " << (i + 1) % 8;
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
