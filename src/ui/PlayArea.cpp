/*
 * Lays out the field in a widget of the window colour that holds two views of it: a classic image
 * view at a whole-number zoom and a smooth view at any scale, with only one visible. Every change
 * of mode, zoom, size or strip labels reruns arrange, which chooses a layout, places and scales
 * the visible view and moves each strip label to the layout's strip.
 */
#include "ui/PlayArea.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

#include "field/FieldColors.h"
#include "ui/QtText.h"

namespace corvane {

namespace {

constexpr QSize kClientAtZoomOne(792, 554);
// Nothing stands below the field yet.
constexpr double kBelowFieldHeight = 0;

// The tolerance keeps a scale of 2 computed as 1.9999... at zoom 2.
int wholeZoomOf(double scale) { return std::max(1, static_cast<int>(std::floor(scale + 1e-9))); }

}  // namespace

PlayArea::PlayArea(const QImage& classicField, const FieldModel& model, QWidget* parent)
    : QWidget(parent),
      classicView_(new FieldView(classicField, QPoint(0, 0), this)),
      smoothView_(new SmoothFieldView(model, this)) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(kFieldBackground));
  setPalette(palette);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  classicView_->hide();
  arrange();
}

void PlayArea::addStripLabel(SlotLabel& label) {
  stripLabels_.push_back(&label);
  arrange();
}

void PlayArea::setClassic(bool classic) {
  classic_ = classic;
  arrange();
}

void PlayArea::setZoom(std::optional<int> zoom) {
  zoom_ = zoom;
  arrange();
}

int PlayArea::wholeZoom() const { return wholeZoomOf(layout_.scale); }

// Example: zoom 2 gives 1584 x 1108.
QSize PlayArea::sizeAtZoom(int zoom) { return kClientAtZoomOne * zoom; }

void PlayArea::setPaused(bool paused) {
  classicView_->setPaused(paused);
  smoothView_->setPaused(paused);
}

void PlayArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange();
}

// The classic picture keeps whole game pixels: fitting the area, it takes
// the largest whole-number zoom that fits.
FieldLayout PlayArea::chooseLayout() const {
  // A zoom that was set wins over fitting, in either mode.
  if (zoom_) return zoomedLayout(*zoom_, size(), kBelowFieldHeight);
  const FieldLayout fitted = fittedLayout(size(), kBelowFieldHeight);
  if (!classic_) return fitted;
  // Example: a fitted scale of 2.6 floors to zoom 2, and any scale below 1 still gives zoom 1.
  return zoomedLayout(wholeZoomOf(fitted.scale), size(), kBelowFieldHeight);
}

void PlayArea::arrange() {
  layout_ = chooseLayout();
  const QRect field = layout_.field.toAlignedRect();
  if (classic_) {
    // The classic layout's scale is already whole, so flooring it again gives back the same zoom.
    classicView_->setZoom(wholeZoom());
    classicView_->setGeometry(field);
  } else {
    smoothView_->setGeometry(field);
    smoothView_->setScale(layout_.scale);
  }
  classicView_->setVisible(classic_);
  smoothView_->setVisible(!classic_);

  // Strip labels follow the layout in both modes, placed from the strip's corner at the same scale
  // as the field.
  for (SlotLabel* label : stripLabels_) label->setPlacement(layout_.strip.topLeft(), layout_.scale);
}

}  // namespace corvane
