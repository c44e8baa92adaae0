/*
 * Keeps the row of ground cells, each holding a level from 0 (destroyed) to 7, and draws it as one
 * coloured rectangle per cell. A reset puts every cell at level 1. Damage lowers a clipped run of
 * cells by one, and repair raises randomly drawn cells by one. pickStandingCell chooses among the
 * standing cells only once few remain.
 */
#include "field/Ground.h"

#include <algorithm>
#include <vector>

#include "field/FieldColors.h"
#include "toolkit/Canvas.h"
#include "toolkit/RandomSource.h"

namespace corvane {

namespace {

constexpr int kMostStandingForAim = 19;

}  // namespace

Color groundLevelColor(std::uint8_t level) {
  switch (level) {
    case 1: return rgb(255, 255, 0);
    case 2: return rgb(40, 200, 40);
    case 3: return rgb(30, 150, 200);
    case 4: return rgb(50, 50, 200);
    case 5: return rgb(150, 30, 200);
    case 6: return rgb(250, 100, 200);
    case 7: return rgb(255, 255, 255);
    // Level 0 and any value outside 1 to 7 draw in the background colour, so a destroyed cell
    // disappears from the row.
    default: return kFieldBackground;
  }
}

void resetGround(Ground& ground) {
  // Cells start at the lowest standing level, not at kTopLevel.
  for (int cell = 1; cell <= Ground::kCells; ++cell) ground[cell] = 1;
}

void drawGround(const Ground& ground, Canvas& canvas) {
  for (int cell = 1; cell <= Ground::kCells; ++cell) {
    canvas.setPenColor(kFieldBackground);
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.setBrushColor(groundLevelColor(ground[cell]));
    // Cell n spans x from kCellWidth * (n - 1) to kCellWidth * n, so cell 1 starts at x = 0.
    canvas.drawRectangle(kCellWidth * (cell - 1), kGroundTop, kCellWidth * cell, 510);
  }
}

bool damageGround(Ground& ground, int first, int count) {
  // Clipping example: first = -2 and count = 5 give from 1 and to 2, so only cells 1 and 2 drop. A
  // count of 0 or less leaves to below from, and nothing changes.
  const int from = std::max(first, 1);
  const int to = std::min(first + count - 1, Ground::kCells);
  bool lowered = false;
  for (int cell = from; cell <= to; ++cell) {
    if (ground[cell] > 0) {
      --ground[cell];
      lowered = true;
    }
  }
  return lowered;
}

bool repairGround(Ground& ground, int repairs, RandomSource& random) {
  bool raised = false;
  for (int i = 0; i < repairs; ++i) {
    // The + 1 shifts the draw to 1-based cell numbers. Two picks may land on the same cell and
    // raise it twice.
    const int cell = static_cast<int>(random.below(Ground::kCells)) + 1;
    if (ground[cell] < Ground::kTopLevel) {
      ++ground[cell];
      raised = true;
    }
  }
  return raised;
}

bool groundDestroyed(const Ground& ground) {
  for (int cell = 1; cell <= Ground::kCells; ++cell) {
    if (ground[cell] > 0) return false;
  }
  return true;
}

bool pickStandingCell(const Ground& ground, std::uint8_t& cell, RandomSource& random) {
  std::vector<std::uint8_t> standing;
  for (int i = 1; i <= Ground::kCells; ++i) {
    if (ground[i] > 0) standing.push_back(static_cast<std::uint8_t>(i));
  }
  cell = 0;
  // When no cell stands, or more than kMostStandingForAim do, the function returns false with cell
  // left at 0.
  if (standing.empty() || static_cast<int>(standing.size()) > kMostStandingForAim) return false;
  cell = standing[random.below(static_cast<std::uint32_t>(standing.size()))];
  return true;
}

}  // namespace corvane
