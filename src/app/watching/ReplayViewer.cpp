#include "app/watching/ReplayViewer.h"

#include <QShortcut>
#include <algorithm>

#include "engine/typing/LiveFigures.h"
#include "field/FieldColors.h"
#include "qt/QtText.h"
#include "qt/LabelBinding.h"

namespace corvane {

namespace {

// About the screen's refresh: the recorded events come 50 ms apart or more.
constexpr int kFrameMs = 16;

}  // namespace

ReplayViewer::ReplayViewer(Replay replay, Sounds& speakers, QSize fieldSize, ReplayLook look, QWidget* parent)
    : QWidget(parent),
      replay_(std::move(replay)),
      fieldSize_(fieldSize),
      look_(look),
      speakers_(speakers),
      field_(kFieldWidth, kFieldHeight, QImageCanvas::TextLayout::Grid),
      layout_(new QVBoxLayout(this)),
      controls_(new ReplayControls(replay_.lengthMs(), this)) {
  setFocusPolicy(Qt::StrongFocus);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  layout_->addWidget(controls_);
  // The smooth view draws from the game's state: the classic picture is
  // drawn only to be shown.
  field_.setSuspended(!look_.classicPixels);
  field_.onPainted([this](const QRect& area) {
    if (area_ && look_.classicPixels && !area.isEmpty()) area_->classicView().fieldChanged(area);
  });
  playback_ = std::make_unique<ReplayPlayback>(replay_, [this] { return makePlayer(); });
  wireControls();
  // Escape ends the watching wherever the focus is in the viewer.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] {
    if (ended) ended();
  });
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(&frames_, &QTimer::timeout, this, &ReplayViewer::advance);
  frames_.start(kFrameMs);
  clock_.start();
}

std::unique_ptr<ReplayPlayer> ReplayViewer::makePlayer() {
  auto player = std::make_unique<ReplayPlayer>(replay_, field_, speakers_);
  showGame(player->game());
  return player;
}

// Each game played again gets a play area of its own, bound to its labels.
void ReplayViewer::showGame(Game& game) {
  auto model = std::make_unique<GameFieldModel>(game);
  auto* area = new PlayArea(field_.image(), *model, this);
  // With the controls below it, the viewer takes the play area's room and
  // no more: a maximised window must not grow past the screen.
  area->setMinimumSize(fieldSize_.width(), std::max(0, fieldSize_.height() - controls_->sizeHint().height()));
  area->setClassic(look_.classicPixels);
  area->smoothView().setKindMarks(look_.kindMarks);
  area->smoothView().setTickRate(speed_);
  area->setStatusLineShown(look_.statusLine);
  // The live figures as they were: the recorded keys come with their times.
  game.statistics.onChanged([area, &game] {
    area->showStatusText(game.state.playing ? fromGameText(liveFigures(game.statistics.total())) : QString());
  });
  // A game played again from the start has painted its field already.
  if (look_.classicPixels) area->classicView().fieldChanged(field_.image().rect());
  for (SlotLabel* label : bindStatusLabels(game.status, *area)) area->addStripLabel(*label);
  if (area_) {
    layout_->replaceWidget(area_, area);
    delete area_;
  } else {
    layout_->insertWidget(0, area, 1);
  }
  area_ = area;
  model_ = std::move(model);
}

void ReplayViewer::wireControls() {
  playback_->ticked = [this] { area_->smoothView().ticked(); };
  playback_->fastForwarding = [this](bool fast) { speakers_.setSilent(fast); };
  controls_->pauseChosen = [this](bool paused) {
    playback_->setPaused(paused);
    showPlayback();
  };
  controls_->stepChosen = [this] {
    playback_->stepTick();
    showPlayback();
  };
  controls_->speedChosen = [this](int speed) {
    speed_ = speed;
    playback_->setSpeed(speed);
    area_->smoothView().setTickRate(speed);
  };
  controls_->jumpChosen = [this](std::int64_t atMs) {
    playback_->jumpTo(atMs);
    showPlayback();
  };
}

void ReplayViewer::advance() {
  playback_->advance(clock_.restart());
  showPlayback();
}

void ReplayViewer::showPlayback() {
  const Game& game = playback_->player().game();
  SmoothFieldView& view = area_->smoothView();
  view.setMoving(!playback_->paused() && !playback_->finished() && game.dropTimer.enabled());
  view.refresh();
  area_->setPaused(game.pause.isActive());
  controls_->showPosition(playback_->position(), playback_->paused());
}

// Keys reach no game while one is watched.
void ReplayViewer::keyPressEvent(QKeyEvent* event) { event->accept(); }

}  // namespace corvane
