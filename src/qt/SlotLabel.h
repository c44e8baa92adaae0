#pragma once

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QPointF>
#include <QShowEvent>
#include <QString>
#include <QWidget>

namespace corvane {

// The font at the largest pixel size, up to its own, at which the text is
// no wider than the width.
QFont fontFittingWidth(QFont font, const QString& text, qreal width);

// A status label in its slot of the strip above the field, or of the status
// line below it. It starts at the slot's left edge in its font; a text too
// wide for the slot, such as a long name of wide letters, takes a smaller
// font, so that it ends before the next label, and keeps to the line the
// other labels' text stands on.
// Place and slot are in game pixels; the origin of the strip (or line) and
// the scale turn them into the parent's pixels.
class SlotLabel : public QLabel {
 public:
  SlotLabel(QPoint topLeft, int slotWidth, const QFont& font, QWidget* parent);

  void showText(const QString& text);
  void setPlacement(QPointF stripOrigin, qreal scale);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void layOut();
  void fitToText();

  QPoint topLeft_;
  int slotWidth_;
  QFont font_;
  QPointF stripOrigin_;
  qreal scale_ = 1;
  bool placed_ = false;
};

}  // namespace corvane
