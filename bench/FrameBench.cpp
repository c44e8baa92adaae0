// How long the smooth view takes to show one frame of a 1920 x 1080 window,
// painted for real into the window's backing store and flushed (on the
// offscreen platform, or on an X server), against the drop tick alone:
// the frame with the words of a busy field, with and without their kinds'
// marks, and a tick followed by its frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>

#include "BusyField.h"
#include "view/FieldLayout.h"
#include "view/GameFieldModel.h"
#include "view/SmoothFieldView.h"

namespace corvane {
namespace {

// About the first stages' speeds, in pixels a tick.
constexpr double kStageSpeed = 2;

// A 1920 x 1080 window showing the busy field, fitted below a menu bar,
// with a clock that the benchmark moves on by a 60-Hz frame each time: each
// frame shows the words a third of a tick further on.
class SmoothWindow {
 public:
  explicit SmoothWindow(int words, bool kindMarks = false)
      : field_(words, kStageSpeed), model_(field_.game()), view_(model_, &window_, [this] { return now_; }) {
    // As in the game's window: the classic picture is not drawn while the
    // smooth view shows.
    field_.canvas().setSuspended(true);
    view_.setKindMarks(kindMarks);
    window_.resize(1920, 1080);
    const FieldLayout layout = fittedLayout(QSizeF(1920, 1050), 0);
    view_.setGeometry(layout.field.toAlignedRect());
    view_.setScale(layout.scale);
    window_.show();
    while (window_.windowHandle() == nullptr || !window_.windowHandle()->isExposed()) QCoreApplication::processEvents();
    view_.setMoving(true);
    view_.ticked();
    frame();
  }

  // The update request the frame posts is delivered here: the changed
  // area is painted into the window's backing store and flushed.
  void frame() {
    now_ += std::chrono::microseconds(16667);
    view_.showFrame();
    QCoreApplication::processEvents();
  }
  void tick() {
    field_.game().dropTimer.fire();
    view_.ticked();
  }
  // Between frames alone the words go back and forth on one tick's way.
  void tickWithoutMoving() { view_.ticked(); }
  BusyField& field() { return field_; }

 private:
  BusyField field_;
  GameFieldModel model_;
  QWidget window_;
  TickClock::Time now_{};
  SmoothFieldView view_;
};

void runFrames(benchmark::State& run, bool kindMarks) {
  SmoothWindow window(static_cast<int>(run.range(0)), kindMarks);
  int frame = 0;
  for (auto _ : run) {
    if (++frame % 3 == 0) window.tickWithoutMoving();
    window.frame();
  }
  run.SetItemsProcessed(run.iterations() * run.range(0));
}

void SmoothFrame(benchmark::State& run) { runFrames(run, false); }
BENCHMARK(SmoothFrame)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

void SmoothFrameWithKindMarks(benchmark::State& run) { runFrames(run, true); }
BENCHMARK(SmoothFrameWithKindMarks)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// Ten ticks take a word 20 pixels on, which keeps every word on the field.
void TickAndSmoothFrame(benchmark::State& run) {
  SmoothWindow window(static_cast<int>(run.range(0)));
  int ticks = 0;
  for (auto _ : run) {
    if (++ticks % 10 == 0) {
      run.PauseTiming();
      window.field().restart();
      run.ResumeTiming();
    }
    window.tick();
    window.frame();
  }
}
BENCHMARK(TickAndSmoothFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

void DropTickAlone(benchmark::State& run) {
  BusyField field(static_cast<int>(run.range(0)), kStageSpeed);
  int ticks = 0;
  for (auto _ : run) {
    if (++ticks % 10 == 0) {
      run.PauseTiming();
      field.restart();
      run.ResumeTiming();
    }
    field.game().dropTimer.fire();
  }
}
BENCHMARK(DropTickAlone)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane

// On the offscreen platform unless told otherwise: under Xvfb with
// QT_QPA_PLATFORM=xcb each frame is also sent to the X server, as the
// player's are.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
