#include "qt/SlotLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <cmath>

#include "qt/WidgetZoom.h"

namespace corvane {

// A label is as wide as its text's advance, rounded up to whole pixels.
QFont fontFittingWidth(QFont font, const QString& text, qreal width) {
  while (font.pixelSize() > 1 && std::ceil(QFontMetricsF(font).horizontalAdvance(text)) > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

SlotLabel::SlotLabel(QPoint topLeft, int slotWidth, const QFont& font, QWidget* parent)
    : QLabel(parent), topLeft_(topLeft), slotWidth_(slotWidth), font_(font) {
  setTextFormat(Qt::PlainText);
  keepOwnZoom(*this);
}

void SlotLabel::showText(const QString& text) {
  setText(text);
  layOut();
}

void SlotLabel::setPlacement(QPointF stripOrigin, qreal scale) {
  stripOrigin_ = stripOrigin;
  scale_ = scale;
  placed_ = true;
  layOut();
}

// Not before it has a place: each font size measured costs a font of its
// own, and the place brings the size the label shows at.
void SlotLabel::layOut() {
  if (!placed_) return;
  QFont scaled = font_;
  scaled.setPixelSize(static_cast<int>(std::lround(font_.pixelSize() * scale_)));
  const QFont fitted = fontFittingWidth(scaled, text(), slotWidth_ * scale_);
  if (font() != fitted) setFont(fitted);
  // A smaller font sits lower, on the line the other labels' text stands on.
  // Measuring a font loads it: a text that fits needs no measuring.
  const int sink = fitted == scaled ? 0 : QFontMetrics(scaled).ascent() - QFontMetrics(fitted).ascent();
  const QPointF place = stripOrigin_ + QPointF(topLeft_) * scale_;
  move(std::lround(place.x()), std::lround(place.y()) + sink);
  fitToText();
}

void SlotLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  fitToText();
}

// Sizing measures the font, which loads it: a label that shows nothing
// waits until it does.
void SlotLabel::fitToText() {
  if (isHidden() || text().isEmpty()) return;
  adjustSize();
}

}  // namespace corvane
