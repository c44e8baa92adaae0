// The history's costs: recording a finished 50-stage game, and the Progress
// window over 10,000 games with their keys, from its making to its first
// picture and for a change of period.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

#include "dialogs/progress/ProgressWindow.h"
#include "engine/GameRecord.h"
#include "history/HistoryDatabase.h"

namespace {

using corvane::GameRecord;
using corvane::HistoryDatabase;

// A game of 50 stages and the 60 characters a list of English words uses.
GameRecord fiftyStageGame(std::int64_t startedAtMs) {
  GameRecord game;
  game.playerName = "Ann";
  game.startedAtMs = startedAtMs;
  game.endedAtMs = startedAtMs + 3'600'000;
  game.startStage = 1;
  game.stageReached = 50;
  game.score = 123456;
  game.wordSource = "built-in words";
  for (std::uint16_t stage = 1; stage <= 50; ++stage) {
    corvane::StageStatistics s;
    s.stage = stage;
    s.wordsTyped = 40;
    s.wordsMissed = 2;
    s.keys = 300;
    s.correctKeys = 290;
    s.wordKeys = 250;
    s.wordKeysMs = 50000;
    s.playedMs = 70000;
    game.stages.push_back(s);
  }
  for (char32_t c = U'A'; c < U'A' + 60; ++c) {
    game.keys[c] = corvane::KeyCounts{100, 4, {{U'x', 2}, {U'y', 1}, {U'z', 1}}, 20000, 90};
  }
  return game;
}

void recordFiftyStageGame(benchmark::State& state) {
  QTemporaryDir folder;
  HistoryDatabase history(folder.filePath(QStringLiteral("history.sqlite")));
  history.open();
  const GameRecord game = fiftyStageGame(1'700'000'000'000);
  for (auto _ : state) history.record(game);
}
BENCHMARK(recordFiftyStageGame)->Unit(benchmark::kMillisecond);

// 10,000 games over the last two years, each with its 60 characters.
class TenThousandGames {
 public:
  TenThousandGames() : history_(folder_.filePath(QStringLiteral("history.sqlite"))) {
    history_.open();
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    constexpr std::int64_t kTwoYearsMs = 2LL * 365 * 86'400'000;
    GameRecord game = fiftyStageGame(0);
    game.stages.resize(5);
    for (int n = 0; n < 10'000; ++n) {
      game.startedAtMs = now - kTwoYearsMs + kTwoYearsMs / 10'000 * n;
      history_.record(game);
    }
  }
  HistoryDatabase& history() { return history_; }

 private:
  QTemporaryDir folder_;
  HistoryDatabase history_;
};

TenThousandGames& tenThousandGames() {
  static TenThousandGames games;
  return games;
}

// The window opens on the last 30 days; a player who chose all time before
// reads every game.
void openProgressWindow(benchmark::State& state) {
  HistoryDatabase& history = tenThousandGames().history();
  const bool allTime = state.range(0) == 1;
  for (auto _ : state) {
    corvane::ProgressWindow window(history);
    window.resize(1200, 900);
    if (allTime) window.setPeriod(corvane::ProgressPeriod::AllTime);
    window.showPlayer(QStringLiteral("Ann"));
    window.grab();
  }
}
BENCHMARK(openProgressWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void changePeriod(benchmark::State& state) {
  HistoryDatabase& history = tenThousandGames().history();
  corvane::ProgressWindow window(history);
  window.resize(1200, 900);
  window.showPlayer(QStringLiteral("Ann"));
  window.grab();
  int turn = 0;
  for (auto _ : state) {
    window.setPeriod(turn++ % 2 == 0 ? corvane::ProgressPeriod::Year : corvane::ProgressPeriod::Month);
    window.grab();
  }
}
BENCHMARK(changePeriod)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
