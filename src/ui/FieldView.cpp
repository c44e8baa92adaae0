/*
 * Shows a field image owned elsewhere at an offset inside the widget and repaints only the parts
 * the game reports as changed.
 */
#include "ui/FieldView.h"

#include <QPainter>

namespace corvane {

FieldView::FieldView(const QImage& field, QPoint fieldTopLeft, QWidget* parent)
    : QWidget(parent), field_(field), fieldTopLeft_(fieldTopLeft) {
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

// Field coordinates shift by the field's offset to become widget coordinates.
void FieldView::fieldChanged(const QRect& area) { update(area.translated(fieldTopLeft_)); }

void FieldView::paintEvent(QPaintEvent* event) {
  const QRect fieldArea(fieldTopLeft_, field_.size());
  const QRect exposed = event->rect().intersected(fieldArea);
  if (exposed.isEmpty()) return;
  // Only the exposed part inside the field is copied, read from image coordinates by taking the
  // offset back off.
  QPainter(this).drawImage(exposed.topLeft(), field_, exposed.translated(-fieldTopLeft_));
}

}  // namespace corvane
