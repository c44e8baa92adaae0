#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane {

// Which way a word of a kind moves at each drop tick, per pixel of its
// speed: fallers down, right gliders and droppers right, left ones left,
// risers up (y grows downward). Empty and gone slots stay put.
struct Heading {
  int dx = 0;
  int dy = 0;
};

Heading headingOf(std::uint8_t kind);

struct FieldPoint {
  double x = 0;
  double y = 0;
};

// Where a word is shown when a fraction (0 to 1) of the time from its last
// move to its next has passed: its position plus that fraction of one
// tick's move along its heading. Words move at constant speeds, so a
// fraction of 1 is exactly where the next tick puts the word. It is never
// shown past the last place at which it is still on the field (a faller's
// foot on the ground row, a right mover's end at the right edge, a left
// mover's start at the left edge, a riser 8 pixels above the top), nor
// pulled back to it when it already lies beyond.
FieldPoint positionBetweenTicks(std::uint8_t kind, FieldPoint at, double speed, std::size_t length,
                                double fraction);

}  // namespace corvane
