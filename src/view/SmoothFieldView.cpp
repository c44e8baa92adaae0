#include "view/SmoothFieldView.h"

#include <QFont>
#include <QScreen>
#include <cmath>

#include "field/FieldColors.h"
#include "field/Ground.h"
#include "field/SmoothPalette.h"
#include "field/WordKind.h"
#include "field/WordMotion.h"
#include "view/ChangedArea.h"
#include "qt/Fonts.h"
#include "qt/QtText.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane {

namespace {

using namespace std::chrono_literals;

// The drop timer's interval.
constexpr auto kTickInterval = 50ms;
// Bands of the changed area, in screen pixels: about half a word high at
// the usual scales.
constexpr int kBandHeight = 8;
// The share of the field above which its changed bands are repainted as
// one rectangle: Qt blends about twice as fast inside one rectangle as
// inside a region of hundreds, so the two cost the same at about two
// fifths of the field and the whole is a quarter quicker at three quarters
// (measured with 250 and 500 moving words).
constexpr double kWholeFieldShare = 0.5;
// Where the screen does not say.
constexpr double kFallbackRefreshRate = 60;

constexpr int kPausedTextSize = 64;
const QColor kPausedShade(0, 0, 0, 160);
const QColor kPausedText(255, 255, 255);

}  // namespace

SmoothFieldView::SmoothFieldView(const FieldModel& model, QWidget* parent, Clock clock)
    : QWidget(parent), model_(model), clock_(std::move(clock)), tickClock_(kTickInterval), changedArea_(kBandHeight) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, &SmoothFieldView::showFrame);
}

void SmoothFieldView::setScale(double scale) {
  scale_ = scale;
  sprites_.setScale(scale, devicePixelRatioF());
  placements_.clear();
  groundShown_.fill(0);
  showFrame();
  update();
}

void SmoothFieldView::setKindMarks(bool marks) {
  if (kindMarks_ == marks) return;
  kindMarks_ = marks;
  lesson_.clear();
  showFrame();
  update();
}

void SmoothFieldView::setLessonMenu(const MainMenu& menu) {
  lessonMenu_ = &menu;
  lesson_.clear();
  showFrame();
  update();
}

void SmoothFieldView::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  update();
}

void SmoothFieldView::ticked() {
  tickClock_.ticked(clock_());
  refresh();
}

void SmoothFieldView::setTickRate(int timesPlay) {
  tickClock_.setInterval(std::chrono::duration_cast<std::chrono::microseconds>(kTickInterval) / timesPlay);
}

void SmoothFieldView::setMoving(bool moving) {
  if (moving) {
    tickClock_.started(clock_());
  } else {
    tickClock_.stopped(clock_());
  }
  followTheClock();
  refresh();
}

// While frames run, the next one shows the change anyway; a hidden view
// catches up when it shows.
void SmoothFieldView::refresh() {
  if (refreshQueued_ || animating() || !isVisible()) return;
  refreshQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        refreshQueued_ = false;
        showFrame();
      },
      Qt::QueuedConnection);
}

// Frames come at the screen's refresh rate while words move and the field
// is in sight; X11 and the offscreen platform have no vertical sync to
// wait for.
void SmoothFieldView::followTheClock() {
  if (!tickClock_.running() || !isVisible()) {
    frameTimer_.stop();
    return;
  }
  const double rate = screen() != nullptr && screen()->refreshRate() > 0 ? screen()->refreshRate() : kFallbackRefreshRate;
  // Setting the interval restarts a running timer: told again and again
  // that words move, it would never come due.
  const int interval = std::max(1, static_cast<int>(std::lround(1000 / rate)));
  if (frameTimer_.interval() != interval) frameTimer_.setInterval(interval);
  if (!frameTimer_.isActive()) frameTimer_.start();
}

void SmoothFieldView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  followTheClock();
  showFrame();
}

void SmoothFieldView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  followTheClock();
}

void SmoothFieldView::showFrame() {
  // Moved to a screen of another pixel density: every picture anew.
  if (devicePixelRatioF() != sprites_.devicePixelRatio()) {
    setScale(scale_);
    return;
  }
  if (noteLessonChange()) update();
  shownFraction_ = tickClock_.fraction(clock_());
  std::vector<QRect> changed;
  placeWords(shownFraction_, changed);
  noteGroundChanges(changed);
  if (changed.empty()) return;
  // Bands of what changed, however crowded the field, unless they cover
  // half of it or more. A moving word's boxes before and after mostly
  // overlap, so boxes that add up to more than the field cover about half
  // of it: no bands need be built to know.
  const qint64 field = static_cast<qint64>(width()) * height();
  qint64 boxes = 0;
  for (const QRect& rect : changed) boxes += static_cast<qint64>(rect.width()) * rect.height();
  if (boxes > field) {
    update();
    return;
  }
  const QRegion region = changedRegion(changed);
  if (changedArea_.coveredPixels() > field * kWholeFieldShare) {
    update();
  } else {
    update(region);
  }
}

// Painted and flushed now: waiting for the next frame, or for the event
// loop to come round to a posted repaint, is time the player sees.
void SmoothFieldView::showTyping() {
  if (!isVisible() || devicePixelRatioF() != sprites_.devicePixelRatio() || lessonShown_) {
    refresh();
    return;
  }
  std::vector<QRect> changed;
  placeTypedWords(changed);
  noteGroundChanges(changed);
  if (!changed.empty()) repaint(changedRegion(changed));
  refresh();
}

QRegion SmoothFieldView::changedRegion(const std::vector<QRect>& changed) {
  changedArea_.setBounds(rect());
  for (const QRect& rect : changed) changedArea_.add(rect);
  return changedArea_.region();
}

// A word's picture and place between two ticks; none for a word that
// shows nothing.
SmoothFieldView::Placement SmoothFieldView::placementOf(int index, double fraction) {
  const FieldWord word = model_.word(index);
  if (!visualKind(word.kind)) return {};
  const FieldPoint shown = positionBetweenTicks(word.kind, {word.x, word.y}, word.speed, characterCount(word.text), fraction);
  const WordSprites::Sprite& sprite =
      sprites_.sprite(word.text, word.kind, index == model_.target() ? model_.typedCount() : 0, kindMarks_);
  if (sprite.pixmap.isNull()) return {};
  const double ratio = sprites_.devicePixelRatio();
  const QPointF corner = QPointF(shown.x * scale_, shown.y * scale_) + sprite.offset;
  const QPointF at(std::round(corner.x() * ratio) / ratio, std::round(corner.y() * ratio) / ratio);
  return {sprite.pixmap, at, QRectF(at, sprite.pixmap.deviceIndependentSize()).toAlignedRect()};
}

bool SmoothFieldView::Placement::sameAs(const Placement& other) const {
  return at == other.at && sprite.cacheKey() == other.sprite.cacheKey();
}

// A word whose picture and place on the screen's pixels are those of the
// last frame needs no repaint: slow words move less than a pixel a frame.
// Words are matched by their numbers, so a word that left moves no other.
void SmoothFieldView::placeWords(double fraction, std::vector<QRect>& changed) {
  const int count = model_.wordCount();
  const int start = model_.firstNumber();
  std::vector<Placement> placements(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) placements[static_cast<std::size_t>(index)] = placementOf(index, fraction);
  const auto before = [this](int number) -> const Placement* {
    const int index = number - placementsStart_;
    if (index < 0 || index >= static_cast<int>(placements_.size())) return nullptr;
    const Placement& placement = placements_[static_cast<std::size_t>(index)];
    return placement.sprite.isNull() ? nullptr : &placement;
  };
  for (int index = 0; index < count; ++index) {
    const Placement& now = placements[static_cast<std::size_t>(index)];
    const Placement* was = before(start + index);
    const bool shows = !now.sprite.isNull();
    if (shows && was != nullptr && now.sameAs(*was)) continue;
    if (was != nullptr) changed.push_back(was->area);
    if (shows) changed.push_back(now.area);
  }
  // The words that left at either end.
  for (int index = 0; index < static_cast<int>(placements_.size()); ++index) {
    const int number = placementsStart_ + index;
    if (number >= start && number < start + count) continue;
    if (const Placement* was = before(number)) changed.push_back(was->area);
  }
  placements_ = std::move(placements);
  placementsStart_ = start;
  const int target = model_.target();
  shownTarget_ = target < 0 ? -1 : start + target;
}

// A key changes no word but the one it types, the one it was typing and
// those it types away; the others, hundreds on a crowded field, stay as the
// last frame placed them, and are not looked up again. A frame, or the
// refresh when none run, shows anything else.
void SmoothFieldView::placeTypedWords(std::vector<QRect>& changed) {
  const int start = model_.firstNumber();
  const int count = model_.wordCount();
  for (int slot = 0; slot < static_cast<int>(placements_.size()); ++slot) {
    const int number = placementsStart_ + slot;
    const int index = number - start;
    const bool shows = index >= 0 && index < count && visualKind(model_.word(index).kind);
    if (!shows && !placements_[static_cast<std::size_t>(slot)].sprite.isNull()) placeAgain(number, changed);
  }
  const int target = model_.target();
  const int typing = target < 0 ? -1 : start + target;
  placeAgain(shownTarget_, changed);
  if (typing != shownTarget_) placeAgain(typing, changed);
  shownTarget_ = typing;
}

// One word placed again where the last frame showed the words; a word the
// last frame did not place waits for the next.
void SmoothFieldView::placeAgain(int number, std::vector<QRect>& changed) {
  const int slot = number - placementsStart_;
  if (number < 0 || slot < 0 || slot >= static_cast<int>(placements_.size())) return;
  Placement& shown = placements_[static_cast<std::size_t>(slot)];
  const int index = number - model_.firstNumber();
  const Placement now = index >= 0 && index < model_.wordCount() ? placementOf(index, shownFraction_) : Placement{};
  if (shown.sprite.isNull() && now.sprite.isNull()) return;
  if (!shown.sprite.isNull() && !now.sprite.isNull() && now.sameAs(shown)) return;
  if (!shown.sprite.isNull()) changed.push_back(shown.area);
  if (!now.sprite.isNull()) changed.push_back(now.area);
  shown = now;
}

void SmoothFieldView::noteGroundChanges(std::vector<QRect>& changed) {
  for (int cell = 1; cell <= Ground::kCells; ++cell) {
    const std::uint8_t level = model_.groundLevel(cell);
    if (level == groundShown_[static_cast<std::size_t>(cell)]) continue;
    groundShown_[static_cast<std::size_t>(cell)] = level;
    changed.push_back(groundCell(cell).toAlignedRect());
  }
}

// The first screen comes and goes with the game, over the whole field.
bool SmoothFieldView::noteLessonChange() {
  const bool shown = lessonMenu_ != nullptr && !model_.gameRunning();
  if (shown == lessonShown_) return false;
  lessonShown_ = shown;
  return true;
}

// A cell's block inside its one-pixel outline in the field colour, so
// neighbouring blocks stand apart; the field ends 20 pixels below the top
// of the ground row.
QRectF SmoothFieldView::groundCell(int cell) const {
  return QRectF((kCellWidth * (cell - 1) + 1) * scale_, (kGroundTop + 1) * scale_, (kCellWidth - 2) * scale_,
                (kFieldHeight - kGroundTop - 1) * scale_);
}

void SmoothFieldView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QColor background = toQColor(kSmoothFieldBackground);
  // Qt clips to the changed area: one fill covers just that.
  painter.fillRect(event->rect(), background);
  drawGround(painter, event->rect());
  // Qt's clip rejects a word outside the bands at once.
  for (const Placement& placement : placements_) {
    if (!placement.sprite.isNull() && placement.area.intersects(event->rect())) {
      painter.drawPixmap(placement.at, placement.sprite);
    }
  }
  if (lessonShown_) drawLesson(painter);
  if (paused_) drawPausedOverlay(painter);
}

void SmoothFieldView::drawGround(QPainter& painter, const QRect& exposed) const {
  for (int cell = 1; cell <= Ground::kCells; ++cell) {
    const std::uint8_t level = groundShown_[static_cast<std::size_t>(cell)];
    const QRectF block = groundCell(cell);
    if (level == 0 || !block.intersects(exposed)) continue;
    painter.fillRect(block, toQColor(groundLevelColor(level)));
  }
}

// Painted from its pieces each time: with no game running nothing moves,
// so the view repaints only when the window asks it to.
void SmoothFieldView::drawLesson(QPainter& painter) {
  if (lesson_.empty()) lesson_ = firstScreen(*lessonMenu_, smoothFieldLook(kindMarks_));
  painter.save();
  painter.scale(scale_, scale_);
  paintScreenPieces(painter, lesson_);
  painter.restore();
}

void SmoothFieldView::drawPausedOverlay(QPainter& painter) const {
  painter.fillRect(rect(), kPausedShade);
  QFont font = desktopFont(QStringLiteral("MS Sans Serif"), std::max(1, static_cast<int>(kPausedTextSize * scale_)));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(kPausedText);
  painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Paused"));
}

}  // namespace corvane
