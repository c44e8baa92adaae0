// How long the game's per-event work takes: a drop tick with real drawing
// into the play field's image, a key press, and a produce tick.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "engine/Game.h"
#include "engine/GameDialogs.h"
#include "field/FieldColors.h"
#include "toolkit/Random.h"
#include "toolkit/headless/RecordingSounds.h"
#include "toolkit/headless/ScriptedDesktop.h"
#include "ui/QImageCanvas.h"

namespace corvane {
namespace {

struct NoDialogs : GameDialogs {
  void showScoreList(const ScoreTable&, int) override {}
  void showStageSelection() override {}
  void showStatistics(const TypingStatistics&) override {}
  void showAbout() override {}
  void showHowToPlay() override {}
  void closeMainWindow() override {}
};

// A running stage whose field holds the given number of live words of the
// kinds that move without releasing others, spread over the field and slow
// enough that none leaves it during a run.
class BusyField {
 public:
  explicit BusyField(int words) {
    game_.startUp();
    desktop_.answer("Bench");
    game_.menu.newGame.activate();
    GameState& state = game_.state;
    state.stageTotal = static_cast<std::uint16_t>(words + 1);
    const std::uint8_t kinds[] = {kFaller, kFastFaller, kRapidFaller, kRightGlider, kLeftGlider};
    for (int i = 0; i < words; ++i) {
      DropWord& word = state.slot(i + 1);
      const std::uint8_t kind = kinds[i % 5];
      initWord(word, static_cast<std::uint16_t>((i * 56) % 700), static_cast<std::uint16_t>((i * 12) % 440),
               "benchmark", 1e-6, kind, random_);
    }
    state.nextSlot = static_cast<std::uint16_t>(words + 1);
    state.firstLive = 1;
  }
  Game& game() { return game_; }

 private:
  QImageCanvas canvas_{kFieldWidth, kFieldHeight, QImageCanvas::TextLayout::Grid};
  ScriptedDesktop desktop_;
  NoDialogs dialogs_;
  RecordingSounds sounds_;
  Random random_{1};
  Game game_{canvas_, desktop_, dialogs_, sounds_, random_};
};

void DropTick(benchmark::State& run) {
  BusyField field(static_cast<int>(run.range(0)));
  for (auto _ : run) field.game().dropTimer.fire();
  run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(DropTick)->Arg(50)->Arg(500)->Arg(1500)->Unit(benchmark::kMicrosecond);

void KeyPressOnBusyField(benchmark::State& run) {
  BusyField field(500);
  for (auto _ : run) field.game().keyTyped('#', 0);  // scans every word, locks none
}
BENCHMARK(KeyPressOnBusyField)->Unit(benchmark::kMicrosecond);

void ProduceTick(benchmark::State& run) {
  BusyField field(0);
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
