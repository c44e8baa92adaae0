/*
 * Paints the shared field image enlarged by the zoom and, when the game is paused, a dark shade
 * with a centred word over it. Changes reported through fieldChanged are merged per 16-pixel band.
 * A single queued call turns them into repaint requests once control returns to the event loop.
 */
#include "view/FieldView.h"

#include <QFont>

#include "qt/Fonts.h"

namespace corvane {

namespace {

constexpr int kPausedTextSize = 64;
// The field darkens behind the word, so it reads clearly over any letters.
const QColor kPausedShade(0, 0, 0, 160);
const QColor kPausedText(255, 255, 255);

}  // namespace

FieldView::FieldView(const QImage& field, QWidget* parent) : QWidget(parent), field_(field) {
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

void FieldView::setZoom(int zoom) {
  zoom_ = zoom;
  update();
}

void FieldView::setPaused(bool paused) {
  // Setting the same state again causes no repaint.
  if (paused_ == paused) return;
  paused_ = paused;
  update(fieldArea());
}

namespace {

constexpr int kBandHeight = 16;

}  // namespace

void FieldView::fieldChanged(const QRect& area) {
  const QRect inside = area.intersected(field_.rect());
  if (inside.isEmpty()) return;
  // The band list is sized on every call so that a field image of a new height still gets one
  // entry per band.
  changedBands_.resize(static_cast<std::size_t>((field_.height() + kBandHeight - 1) / kBandHeight));
  for (int band = inside.top() / kBandHeight; band <= inside.bottom() / kBandHeight; ++band) {
    const QRect bandArea(0, band * kBandHeight, field_.width(), kBandHeight);
    // The union keeps one bounding rectangle per band: words at x 10–40 and 300–330 in the same
    // band mark 10 to 330.
    changedBands_[static_cast<std::size_t>(band)] |= inside.intersected(bandArea);
  }
  // Only the first change before the queued call runs posts that call; later changes only grow the
  // bands.
  if (repaintQueued_) return;
  repaintQueued_ = true;
  QMetaObject::invokeMethod(this, &FieldView::repaintChanges, Qt::QueuedConnection);
}

void FieldView::repaintChanges() {
  repaintQueued_ = false;
  for (QRect& changed : changedBands_) {
    if (!changed.isEmpty()) update(zoomed(changed));
    changed = QRect();
  }
}

QRect FieldView::fieldArea() const { return zoomed(field_.rect()); }

QRect FieldView::zoomed(const QRect& gameArea) const {
  return QRect(gameArea.topLeft() * zoom_, gameArea.size() * zoom_);
}

void FieldView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  drawField(painter, event->rect());
  if (paused_) drawPausedOverlay(painter);
}

// Whole game pixels are copied, each as a zoom × zoom square: the painter
// scales without smoothing, so no colour is ever mixed.
void FieldView::drawField(QPainter& painter, const QRect& exposed) const {
  const QRect shown = exposed.intersected(fieldArea());
  if (shown.isEmpty()) return;
  // The source covers every game pixel the exposed area touches, so a square cut at the edge is
  // redrawn whole. At zoom 2, screen x 3 to 6 maps to game x 1 to 3.
  const QRect source(QPoint(shown.left() / zoom_, shown.top() / zoom_),
                     QPoint(shown.right() / zoom_, shown.bottom() / zoom_));
  painter.drawImage(zoomed(source), field_, source);
}

void FieldView::drawPausedOverlay(QPainter& painter) const {
  const QRect area = fieldArea();
  painter.fillRect(area, kPausedShade);
  // The text size grows with the zoom so the word keeps its size relative to the field.
  QFont font = desktopFont(QStringLiteral("MS Sans Serif"), kPausedTextSize * zoom_);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(kPausedText);
  painter.drawText(area, Qt::AlignCenter, QStringLiteral("Paused"));
}

}  // namespace corvane
