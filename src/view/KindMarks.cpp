/*
 * Builds each word kind's mark as a path of polygons around the origin, in game pixels. It then
 * paints the mark filled and without an outline, after moving the painter to the middle of the
 * cell to the left of the word. Kinds that match no case get an empty path and draw nothing.
 */
#include "view/KindMarks.h"

#include <QPainterPath>
#include <QPolygonF>

#include "field/FieldColors.h"
#include "field/WordKind.h"

namespace corvane {

namespace {

// The mark's shapes, about the middle of the cell before the word.
QPolygonF downTriangle(qreal top, qreal height) {
  return QPolygonF({QPointF(-3, top), QPointF(3, top), QPointF(0, top + height)});
}

QPolygonF sideTriangle(qreal top, qreal height, bool right) {
  const qreal tip = right ? 3 : -3;
  // The base stands at -0.85 times the tip's side, so with right set the base is at x -2.55 and
  // the point is at x 3, halfway down the base.
  return QPolygonF({QPointF(-tip * 0.85, top), QPointF(-tip * 0.85, top + height), QPointF(tip, top + height / 2)});
}

QPainterPath markPath(std::uint8_t kind) {
  QPainterPath path;
  switch (kind) {
    case kFaller: path.addPolygon(downTriangle(-2.5, 5)); break;
    case kFastFaller:
      path.addPolygon(downTriangle(-4.5, 3.5));
      path.addPolygon(downTriangle(0.5, 3.5));
      break;
    case kRapidFaller:
      for (const qreal top : {-5.0, -1.5, 2.0}) path.addPolygon(downTriangle(top, 2.8));
      break;
    case kRightGlider:
    case kLeftGlider: path.addPolygon(sideTriangle(-3, 6, kind == kRightGlider)); break;
    case kRightDropper:
    case kLeftDropper:
      path.addPolygon(sideTriangle(-5, 5, kind == kRightDropper));
      path.addRect(QRectF(-1.25, 2, 2.5, 2.5));
      break;
    case kRiser: path.addPolygon(QPolygonF({QPointF(-3, 2.5), QPointF(3, 2.5), QPointF(0, -2.5)})); break;
    default: break;
  }
  return path;
}

}  // namespace

void paintKindMark(QPainter& painter, std::uint8_t kind, QPointF wordTopLeft, const QColor& color) {
  const QPainterPath path = markPath(kind);
  if (path.isEmpty()) return;
  // Saving and restoring keeps this translation, pen and brush out of the caller's later drawing.
  painter.save();
  painter.translate(wordTopLeft + QPointF(-kCellWidth / 2.0, kWordHeight / 2.0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawPath(path);
  painter.restore();
}

}  // namespace corvane
