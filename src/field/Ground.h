#pragma once

#include <array>
#include <cstdint>

#include "toolkit/Color.h"

namespace corvane {

class Canvas;
class RandomSource;

// The row of 99 ground cells along the bottom of the field, one per
// character column. Level 0 is destroyed, 1 to 7 standing.
class Ground {
 public:
  static constexpr int kCells = 99;
  static constexpr std::uint8_t kTopLevel = 7;

  // Cells are numbered 1 to 99.
  std::uint8_t& operator[](int cell) { return levels_[static_cast<std::size_t>(cell - 1)]; }
  std::uint8_t operator[](int cell) const { return levels_[static_cast<std::size_t>(cell - 1)]; }

 private:
  std::array<std::uint8_t, kCells> levels_{};
};

Color groundLevelColor(std::uint8_t level);

void resetGround(Ground& ground);
void drawGround(const Ground& ground, Canvas& canvas);
// Lowers each standing cell from first to first + count - 1; cells outside
// 1 to 99 do not exist and are skipped. True when some cell was lowered.
bool damageGround(Ground& ground, int first, int count);
// True when some cell rose; a pick that meets a cell at the top is spent.
bool repairGround(Ground& ground, int repairs, RandomSource& random);
bool groundDestroyed(const Ground& ground);
// A random standing cell while at most 19 stand; cell 0 and false otherwise.
bool pickStandingCell(const Ground& ground, std::uint8_t& cell, RandomSource& random);

}  // namespace corvane
