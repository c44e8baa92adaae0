// Watching a recorded game: at any speed, stepping or jumping back and forth,
// the game comes to the end it had when it was played.
#include <gtest/gtest.h>

#include <memory>

#include "SimulatedGame.h"
#include "replay/NoCanvas.h"
#include "replay/NoSounds.h"
#include "replay/ReplayPlayback.h"
#include "replay/ReplayRecorder.h"

namespace corvane::testing {
namespace {

using namespace typists;

// What a watcher sees at the end of a game.
struct Seen {
  std::uint16_t stage;
  std::uint32_t score;
  StageStatistics figures;
  // Only stage, score and these five statistics fields take part in the comparison, so any other
  // field of StageStatistics may differ between two equal values.
  bool operator==(const Seen& other) const {
    return stage == other.stage && score == other.score && figures.keys == other.figures.keys &&
           figures.correctKeys == other.figures.correctKeys && figures.wordKeysMs == other.figures.wordKeysMs &&
           figures.wordsTyped == other.figures.wordsTyped && figures.playedMs == other.figures.playedMs;
  }
};

// Google Test finds this overload to print a Seen when an expectation on it fails.
void PrintTo(const Seen& seen, std::ostream* out) {
  *out << "stage " << seen.stage << ", score " << seen.score << ", keys " << seen.figures.keys << ", played "
       << seen.figures.playedMs << " ms";
}

class ReplayPlaybackTest : public SimulatedGame {
 protected:
  // Plays one sloppy game under the simulated clock while recording it. The recorder hands the
  // finished replay to replay_, and played_ pairs its final stage and score with the live game's
  // totals as the end every watch must reach.
  void SetUp() override {
    ReplayRecorder recorder([this] { return nowMs(); });
    recorder.recorded = [this](const Replay& replay) { replay_ = replay; };
    game.setRecorder(recorder);
    play({51, WordsFrom::List, kSloppy, "Watched"});
    // Makes sure the recording is long enough for the speed, pause and jump checks to mean
    // something.
    ASSERT_GT(replay_.events.size(), 1000u);
    played_ = {replay_.finalStage, replay_.finalScore, game.statistics.total()};
  }

  // Each call builds an independent playback; the factory lets it make a fresh player over the
  // same replay, canvas and sounds whenever it needs to play again from the start.
  ReplayPlayback watch() {
    return ReplayPlayback(replay_, [this] { return std::make_unique<ReplayPlayer>(replay_, field_, speakers_); });
  }

  static Seen seen(ReplayPlayback& playback) {
    const ReplayOutcome& end = playback.player().outcome();
    const Game& watched = playback.player().game();
    // Once the player reports an ended game, its outcome gives stage and score; before that, the
    // watched game's current state does. Statistics come from the watched game either way.
    if (end.ended) return {end.stage, end.score, watched.statistics.total()};
    return {watched.state.currentStage, watched.state.score, watched.statistics.total()};
  }

  // A watcher's screen refreshes about every 16 ms.
  static void watchToTheEnd(ReplayPlayback& playback) {
    // The frame cap ends a playback that never finishes: ten million 16-ms frames are over forty
    // hours of replay time even at 1x.
    for (int frame = 0; frame < 10'000'000 && !playback.finished(); ++frame) playback.advance(16);
  }

  Replay replay_;
  Seen played_{};
  NoCanvas field_;
  NoSounds speakers_;
};

TEST_F(ReplayPlaybackTest, EndsAsPlayedAtEverySpeed) {
  for (const int speed : {1, 2, 4}) {
    SCOPED_TRACE("at " + std::to_string(speed) + "x");
    ReplayPlayback playback = watch();
    playback.setSpeed(speed);
    int ticks = 0;
    // Counts the ticks shown, so the total can be checked against the recorded DropTick events,
    // one for each at every speed.
    playback.ticked = [&ticks] { ++ticks; };
    watchToTheEnd(playback);
    EXPECT_TRUE(playback.finished());
    EXPECT_EQ(seen(playback), played_);
    EXPECT_EQ(playback.position(), replay_.lengthMs());
    EXPECT_EQ(ticks, std::count_if(replay_.events.begin(), replay_.events.end(),
                                   [](const ReplayEvent& e) { return e.event == GameEvent::DropTick; }));
  }
}

TEST_F(ReplayPlaybackTest, TakesHalfTheFramesAtTwiceTheSpeed) {
  ReplayPlayback once = watch();
  ReplayPlayback twice = watch();
  twice.setSpeed(2);
  for (int frame = 0; frame < 100; ++frame) {
    once.advance(16);
    twice.advance(16);
  }
  // Position is replay time: 100 frames of 16 ms give 1600 ms at 1x and 3200 ms at 2x.
  EXPECT_EQ(once.position(), 1600);
  EXPECT_EQ(twice.position(), 3200);
}

TEST_F(ReplayPlaybackTest, StandsInAPauseAndStepsOneDropTick) {
  ReplayPlayback playback = watch();
  playback.advance(1000);
  playback.setPaused(true);
  const std::size_t before = playback.player().played();
  // While paused, advance moves neither the count of events played nor the position.
  playback.advance(5000);
  EXPECT_EQ(playback.player().played(), before) << "a paused replay plays nothing";
  EXPECT_EQ(playback.position(), 1000);

  // A step plays events up to and including the next DropTick, even while paused, and leaves the
  // position at that event's time.
  playback.stepTick();
  const std::size_t after = playback.player().played();
  ASSERT_GT(after, before);
  EXPECT_EQ(replay_.events[after - 1].event, GameEvent::DropTick);
  for (std::size_t index = before; index + 1 < after; ++index) {
    EXPECT_NE(replay_.events[index].event, GameEvent::DropTick) << "one drop tick only";
  }
  EXPECT_EQ(playback.position(), replay_.events[after - 1].atMs);
}

TEST_F(ReplayPlaybackTest, JumpsBackAndForthToTheSameGame) {
  ReplayPlayback playback = watch();
  const std::int64_t middle = replay_.lengthMs() / 2;
  // The first jump to the middle records the state and event count that a later jump back must
  // reproduce.
  playback.jumpTo(middle);
  const Seen atMiddle = seen(playback);
  const std::size_t playedAtMiddle = playback.player().played();
  playback.jumpTo(replay_.lengthMs());
  EXPECT_EQ(seen(playback), played_);

  bool fast = false;
  int fastTimes = 0;
  // A jump back reports fast-forwarding on and then off, two calls ending false, and must show no
  // tick while it plays.
  playback.fastForwarding = [&](bool on) {
    fast = on;
    ++fastTimes;
  };
  playback.ticked = [&] { ADD_FAILURE() << "a jump shows no tick"; };
  playback.jumpTo(middle);
  EXPECT_EQ(seen(playback), atMiddle) << "back to the middle: played again from the start";
  EXPECT_EQ(playback.player().played(), playedAtMiddle);
  EXPECT_EQ(playback.position(), middle);
  EXPECT_FALSE(fast);
  EXPECT_EQ(fastTimes, 2);
}

}  // namespace
}  // namespace corvane::testing
