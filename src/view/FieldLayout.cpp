/*
 * Places the strip, the field and the block below it at one scale, which is either the largest
 * that fits or a whole zoom. The stack is centred in the client area with whole-pixel offsets.
 */
#include "view/FieldLayout.h"

#include <algorithm>
#include <cmath>

#include "field/FieldColors.h"

namespace corvane {

namespace {

// The status strip above the field, in game pixels.
constexpr double kStripHeight = 54;

FieldLayout layoutAt(double scale, QSizeF client, double belowHeight) {
  const QSizeF content(kFieldWidth * scale, (kStripHeight + kFieldHeight + belowHeight) * scale);
  // floor puts the corner on a whole pixel, and max keeps it at 0 when the content is larger than
  // the client area. For example, a client 800 wide with content 792 wide gives a corner x of 4.
  const QPointF corner(std::max(0.0, std::floor((client.width() - content.width()) / 2)),
                       std::max(0.0, std::floor((client.height() - content.height()) / 2)));
  FieldLayout layout;
  layout.scale = scale;
  layout.strip = QRectF(corner, QSizeF(content.width(), kStripHeight * scale));
  layout.field = QRectF(layout.strip.bottomLeft(), QSizeF(content.width(), kFieldHeight * scale));
  layout.below = QRectF(layout.field.bottomLeft(), QSizeF(content.width(), belowHeight * scale));
  layout.letterbox = QSizeF(corner.x(), corner.y());
  return layout;
}

}  // namespace

FieldLayout fittedLayout(QSizeF client, double belowHeight) {
  const double across = client.width() / kFieldWidth;
  const double down = client.height() / (kStripHeight + kFieldHeight + belowHeight);
  // The smaller of the two ratios fits in both directions. A negative client size clamps the scale
  // to 0.
  return layoutAt(std::max(0.0, std::min(across, down)), client, belowHeight);
}

FieldLayout zoomedLayout(int zoom, QSizeF client, double belowHeight) {
  return layoutAt(zoom, client, belowHeight);
}

}  // namespace corvane
