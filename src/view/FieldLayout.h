#pragma once

#include <QRectF>
#include <QSizeF>

namespace corvane {

// Where the label strip and the play field go in the window's client area.
// Strip and field keep the game's 792 × 554 proportion and grow together,
// and so does a block below the field, of a height given in game pixels
// (the status line, or nothing). The whole stands in the middle of the
// client area, its corner on a whole pixel, with the window colour around
// it.
struct FieldLayout {
  // Screen pixels per game pixel.
  double scale = 1;
  QRectF strip;
  QRectF field;
  // The block below the field, as wide as the field.
  QRectF below;
  // The window colour left of and above the strip; the same or less than
  // two pixels more shows right of and below the content.
  QSizeF letterbox;
};

// The largest layout that fits the client area.
FieldLayout fittedLayout(QSizeF client, double belowHeight);

// The layout at a whole-number zoom, centred in the client area, or at its
// top left where the client area is smaller.
FieldLayout zoomedLayout(int zoom, QSizeF client, double belowHeight);

}  // namespace corvane
