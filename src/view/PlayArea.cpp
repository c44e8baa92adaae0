#include "view/PlayArea.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

#include "field/FieldColors.h"
#include "qt/Fonts.h"
#include "qt/QtText.h"

namespace corvane {

namespace {

constexpr QSize kClientAtZoomOne(792, 554);
// The status line, in game pixels: a line of the strip's font, starting
// where the player's name does.
constexpr int kStatusLineHeight = 22;
constexpr QPoint kStatusTextTopLeft(40, 2);
constexpr int kStatusTextWidth = kFieldWidth - 2 * kStatusTextTopLeft.x();
constexpr int kStatusTextSize = 16;
// Light on the window colour, like the strip's white labels.
const QColor kStatusTextColor(235, 235, 235);

// The tolerance keeps a scale of 2 computed as 1.9999... at zoom 2.
int wholeZoomOf(double scale) { return std::max(1, static_cast<int>(std::floor(scale + 1e-9))); }

}  // namespace

PlayArea::PlayArea(const QImage& classicField, const FieldModel& model, QWidget* parent)
    : QWidget(parent),
      classicView_(new FieldView(classicField, this)),
      smoothView_(new SmoothFieldView(model, this)),
      statusLine_(new SlotLabel(kStatusTextTopLeft, kStatusTextWidth,
                                desktopFont(QStringLiteral("MS Sans Serif"), kStatusTextSize), this)) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(kFieldBackground));
  setPalette(palette);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  QPalette text = statusLine_->palette();
  text.setColor(QPalette::WindowText, kStatusTextColor);
  statusLine_->setPalette(text);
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

QSize PlayArea::sizeAtZoom(int zoom) const {
  return (kClientAtZoomOne + QSize(0, static_cast<int>(belowFieldHeight()))) * zoom;
}

void PlayArea::setStatusLineShown(bool shown) {
  statusLineShown_ = shown;
  arrange();
}

void PlayArea::showStatusText(const QString& text) {
  if (statusLine_->text() != text) statusLine_->showText(text);
}

void PlayArea::setPaused(bool paused) {
  classicView_->setPaused(paused);
  smoothView_->setPaused(paused);
}

void PlayArea::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  placeLabels();
}

void PlayArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange();
}

// The classic picture keeps whole game pixels: fitting the area, it takes
// the largest whole-number zoom that fits.
FieldLayout PlayArea::chooseLayout() const {
  const double below = belowFieldHeight();
  if (zoom_) return zoomedLayout(*zoom_, size(), below);
  const FieldLayout fitted = fittedLayout(size(), below);
  if (!classic_) return fitted;
  return zoomedLayout(wholeZoomOf(fitted.scale), size(), below);
}

double PlayArea::belowFieldHeight() const { return statusLineShows() ? kStatusLineHeight : 0; }

void PlayArea::arrange() {
  layout_ = chooseLayout();
  const QRect field = layout_.field.toAlignedRect();
  if (classic_) {
    classicView_->setZoom(wholeZoom());
    classicView_->setGeometry(field);
  } else {
    smoothView_->setGeometry(field);
    smoothView_->setScale(layout_.scale);
  }
  classicView_->setVisible(classic_);
  smoothView_->setVisible(!classic_);

  if (isVisible()) placeLabels();
  statusLine_->setVisible(statusLineShows());
}

// Only once the area shows: the sizes it passes through before that would
// each cost the labels a font of their own.
void PlayArea::placeLabels() {
  for (SlotLabel* label : stripLabels_) label->setPlacement(layout_.strip.topLeft(), layout_.scale);
  statusLine_->setPlacement(layout_.below.topLeft(), layout_.scale);
}

}  // namespace corvane
