/*
 * Maps a word's kind to a heading. From the last tick's position, it computes where to draw the
 * word partway through a tick, clamped at the last spot where the word is still on the field.
 */
#include "field/WordMotion.h"

#include <algorithm>

#include "field/FieldColors.h"
#include "field/WordKind.h"

namespace corvane {

namespace {

// The farthest a live word gets: one step further and it has escaped.
constexpr double kLowestFallerTop = kGroundTop - kWordHeight;
constexpr double kHighestRiserTop = -8;

// The left x at which a word of this many characters ends at the right edge. For example, a
// 4-character word sits at kFieldWidth - 4 * kCellWidth.
double rightmostLeftEdge(std::size_t length) { return kFieldWidth - kCellWidth * static_cast<double>(length); }

}  // namespace

Heading headingOf(std::uint8_t kind) {
  switch (kind) {
    case kFaller:
    case kFastFaller:
    case kRapidFaller: return {0, 1};
    case kRightGlider:
    case kRightDropper: return {1, 0};
    case kLeftGlider:
    case kLeftDropper: return {-1, 0};
    case kRiser: return {0, -1};
    default: return {0, 0};
  }
}

FieldPoint positionBetweenTicks(std::uint8_t kind, FieldPoint at, double speed, std::size_t length,
                                double fraction) {
  const Heading heading = headingOf(kind);
  const double step = speed * std::clamp(fraction, 0.0, 1.0);
  FieldPoint shown = at;
  // The inner std::max keeps a word that is already past the limit where it lies instead of
  // pulling it back. With at.x beyond the limit, min(at.x + step, at.x) gives at.x. The other
  // three lines mirror this.
  if (heading.dx > 0) shown.x = std::min(at.x + step, std::max(at.x, rightmostLeftEdge(length)));
  if (heading.dx < 0) shown.x = std::max(at.x - step, std::min(at.x, 0.0));
  if (heading.dy > 0) shown.y = std::min(at.y + step, std::max(at.y, kLowestFallerTop));
  if (heading.dy < 0) shown.y = std::max(at.y - step, std::min(at.y, kHighestRiserTop));
  return shown;
}

}  // namespace corvane
