// How long the game's per-event work takes: a drop tick with real drawing
// into the play field's image, a key press, and a produce tick.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "BusyField.h"

namespace corvane {
namespace {

// Slow enough that no word leaves the field during a run.
constexpr double kCreepingSpeed = 1e-6;

void DropTick(benchmark::State& run) {
  BusyField field(static_cast<int>(run.range(0)), kCreepingSpeed);
  for (auto _ : run) field.game().dropTimer.fire();
  run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(DropTick)->Arg(50)->Arg(500)->Arg(1500)->Unit(benchmark::kMicrosecond);

void KeyPressOnBusyField(benchmark::State& run) {
  BusyField field(500, kCreepingSpeed);
  for (auto _ : run) field.game().keyTyped('#', 0);  // scans every word, locks none
}
BENCHMARK(KeyPressOnBusyField)->Unit(benchmark::kMicrosecond);

void ProduceTick(benchmark::State& run) {
  BusyField field(0, kCreepingSpeed);
  Game& game = field.game();
  GameState& state = game.state;
  state.stageTotal = GameState::kStageSlots;
  for (auto _ : run) {
    game.produceTimer.setEnabled(true);
    game.produceTimer.fire();
    // Retire the word at once so its first letter is free for the next.
    state.slot(state.nextSlot - 1).kind = kGone;
    state.firstLive = state.nextSlot;
    if (state.nextSlot > 1400) {
      state.nextSlot = state.firstLive = 1;
      for (int i = 1; i <= 1401; ++i) state.slot(i).kind = kEmptySlot;
    }
  }
}
BENCHMARK(ProduceTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
