/*
 * Builds the control row shown under a watched game and reports the player's clicks through four
 * optional callbacks, each called only when set. Buttons and slider never take focus, so keys
 * still reach the game's window. The owner calls showPosition as the replay moves; it sets the
 * pause button's text, enables the step button, and moves the slider and time label. The slider
 * counts milliseconds from 0 to the game's length, and a jump is reported when the handle is let
 * go or a click or key moves it.
 */
#include "app/watching/ReplayControls.h"

#include <QButtonGroup>
#include <QHBoxLayout>

#include "dialogs/ReplayListDialog.h"

namespace corvane {

namespace {

// The pause button's text also holds its state: "Pause" shows while the game runs, and the click
// handler reads it back.
const QString kPause = QStringLiteral("Pause");
const QString kGoOn = QStringLiteral("Go on");
const QString kStep = QStringLiteral("One tick");
const QString kSpeed = QStringLiteral("%1\u00D7");
const QString kTime = QStringLiteral("%1 / %2");
const QString kEscapeEnds = QStringLiteral("Esc ends");
// Each speed is also its button's id in the group, so idClicked hands over the multiplier itself.
// 1× is checked at start, and only one speed is checked at a time.
constexpr int kSpeeds[] = {1, 2, 4};
// A click beside the handle, and the arrow keys, move this far along.
constexpr int kPageMs = 10000;
constexpr int kStepMs = 1000;

}  // namespace

ReplayControls::ReplayControls(std::int64_t lengthMs, QWidget* parent)
    : QWidget(parent),
      pause_(new QPushButton(kPause, this)),
      step_(new QPushButton(kStep, this)),
      slider_(new QSlider(Qt::Horizontal, this)),
      time_(new QLabel(this)),
      lengthMs_(lengthMs) {
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(pause_);
  layout->addWidget(step_);
  auto* speeds = new QButtonGroup(this);
  for (const int speed : kSpeeds) {
    auto* button = new QPushButton(kSpeed.arg(speed), this);
    button->setCheckable(true);
    button->setChecked(speed == 1);
    speeds->addButton(button, speed);
    layout->addWidget(button);
  }
  // Position and length are both in milliseconds.
  slider_->setRange(0, static_cast<int>(lengthMs));
  slider_->setPageStep(kPageMs);
  slider_->setSingleStep(kStepMs);
  layout->addWidget(slider_, 1);
  layout->addWidget(time_);
  layout->addWidget(new QLabel(kEscapeEnds, this));
  // The buttons take no focus: every key goes to the watched game's window.
  for (QWidget* child : findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);

  connect(pause_, &QPushButton::clicked, this, [this] {
    // If the button reads "Pause", the game is running, so the click asks to pause (true); if it
    // reads "Go on", the click asks to resume (false).
    if (pauseChosen) pauseChosen(pause_->text() == kPause);
  });
  connect(step_, &QPushButton::clicked, this, [this] {
    if (stepChosen) stepChosen();
  });
  connect(speeds, &QButtonGroup::idClicked, this, [this](int speed) {
    if (speedChosen) speedChosen(speed);
  });
  // While the handle is dragged, nothing is reported; the jump comes only when the handle is let
  // go.
  connect(slider_, &QSlider::sliderReleased, this, [this] {
    if (jumpChosen) jumpChosen(slider_->value());
  });
  // A click beside the handle moves it a page without dragging.
  connect(slider_, &QSlider::actionTriggered, this, [this](int action) {
    // actionTriggered comes before the value changes, so sliderPosition already holds the target.
    // For example, a click right of the handle at 30000 ms reports 40000. Drags and moves while
    // the handle is held are left to sliderReleased.
    if (action != QAbstractSlider::SliderMove && !slider_->isSliderDown() && jumpChosen) {
      jumpChosen(slider_->sliderPosition());
    }
  });
  // The row starts as if playing at the beginning.
  showPosition(0, false);
}

void ReplayControls::showPosition(std::int64_t atMs, bool paused) {
  pause_->setText(paused ? kGoOn : kPause);
  // Stepping one tick is offered only while paused.
  step_->setEnabled(paused);
  // A held handle is not moved, so the game's progress does not pull it away from the player's
  // drag.
  if (!slider_->isSliderDown()) slider_->setValue(static_cast<int>(atMs));
  time_->setText(kTime.arg(replayLength(atMs), replayLength(lengthMs_)));
}

}  // namespace corvane
