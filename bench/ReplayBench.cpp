// What recording and checking a game cost: one event added while playing,
// and --verify's read, replay and check of a whole 50-stage game against
// the time the game took to play; the counters give the replay file's size.
//
// The long game is played first by the simulated perfect typist, as a test
// of its own, so that the record is a realistic one and checked to be whole.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SimulatedGame.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"

namespace corvane {
namespace {

using namespace testing::typists;

// The game the typist played, for the benchmarks that follow the test.
std::optional<Replay> longGame;

class LongGame : public SimulatedGame {
 protected:
  LongGame() {
    game.setRecorder(recorder);
    recorder.recorded = [](const Replay& replay) { longGame = replay; };
  }
  ReplayRecorder recorder{[this] { return nowMs(); }};
};

TEST_F(LongGame, PerfectTypistPlaysEveryStage) {
  play({1, WordsFrom::List, kPerfect, "ListSeed1"});
  ASSERT_TRUE(longGame.has_value());
  EXPECT_EQ(longGame->finalStage, 51) << "the benchmarks need a game through all 50 stages";
  EXPECT_TRUE(longGame->builtInWords) << "no embedded list in the file's size";
}

// An event as the game adds it while playing: the time from the steady
// clock, appended to memory. A game is ended and a fresh one started, out
// of the timing, before the record outgrows what a long game holds.
void addEvent(benchmark::State& run, GameEvent event) {
  const std::string player = "Ann";
  StageTable stages;
  fillBuiltInStages(stages);
  const WordList words;
  const GameStart start{1, {}, 1, player, stages, words, std::nullopt};
  ReplayRecorder recorder(steadyMilliseconds);
  constexpr std::int64_t kEventsPerGame = 1 << 16;
  std::int64_t inGame = 0;
  recorder.gameStarted(start);
  for (auto _ : run) {
    if (event == GameEvent::Key) {
      recorder.typed(U'a', 0);
    } else {
      recorder.happened(event);
    }
    if (++inGame == kEventsPerGame) {
      run.PauseTiming();
      recorder.gameEnded(1, 0);
      recorder.gameStarted(start);
      inGame = 0;
      run.ResumeTiming();
    }
  }
}

void AddDropTick(benchmark::State& run) { addEvent(run, GameEvent::DropTick); }
BENCHMARK(AddDropTick);

void AddTypedKey(benchmark::State& run) { addEvent(run, GameEvent::Key); }
BENCHMARK(AddTypedKey);

// --verify's whole work on the file's bytes: read, play again, compare.
void VerifyFiftyStageGame(benchmark::State& run) {
  const std::string bytes = replayBytes(*longGame);
  for (auto _ : run) {
    const ReplayReading reading = readReplay(bytes);
    const ReplayCheck check = checkReplay(*reading.replay);
    if (!check.matches) run.SkipWithError(check.report.c_str());
    benchmark::DoNotOptimize(check.played.score);
  }
  const double playedSeconds = static_cast<double>(longGame->lengthMs()) / 1000.0;
  run.counters["played_s"] = playedSeconds;
  run.counters["events"] = static_cast<double>(longGame->events.size());
  // Games played per second of verifying: how many times faster than real time.
  run.counters["x_real_time"] = benchmark::Counter(playedSeconds, benchmark::Counter::kIsIterationInvariantRate);
  run.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(VerifyFiftyStageGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (RUN_ALL_TESTS() != 0 || !corvane::longGame) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
