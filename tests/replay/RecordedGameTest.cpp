// Whole games recorded as the simulated typists play them, written to a
// file, read back and played again without a window, end as they ended,
// even when the word list and the stage table they used have gone.
#include <gtest/gtest.h>

#include <filesystem>

#include "SimulatedGame.h"
#include "engine/GameHistory.h"
#include "engine/GameRecord.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayFile.h"
#include "replay/NoCanvas.h"
#include "replay/NoSounds.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"
#include "toolkit/text/TextLines.h"

namespace corvane::testing {
namespace {

using namespace typists;

// Slow and careless enough to lose within a few stages.
constexpr Skill kSlow{1, 8, 0.1, 0.3};

class RecordedGame : public SimulatedGame {
 protected:
  RecordedGame() {
    game.setRecorder(recorder);
    recorder.recorded = [this](const Replay& replay) { replays.push_back(replay); };
  }

  // Plays the scenario and gives its one record, as read back from a file.
  Replay playRecorded(const Scenario& scenario) {
    play(scenario);
    EXPECT_EQ(replays.size(), 1u) << "one game, one record";
    if (replays.empty()) return {};
    const std::filesystem::path file = dir.path() / "game.corvane-replay";
    EXPECT_TRUE(writeReplayFile(file, replays.front()));
    const ReplayReading reading = readReplayFile(file);
    EXPECT_EQ(reading.problem, "");
    if (!reading.replay) return {};
    EXPECT_TRUE(*reading.replay == replays.front()) << "the file holds the record as it was";
    return *reading.replay;
  }

  std::uint32_t finalScore() const { return dialogs.shownScores.back()[1].score; }

  ReplayRecorder recorder{[this] { return nowMs(); }};
  std::vector<Replay> replays;
};

class RecordedTypist : public RecordedGame, public ::testing::WithParamInterface<Scenario> {};

TEST_P(RecordedTypist, PlaysAgainToTheSameEnd) {
  const Replay replay = playRecorded(GetParam());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(replay.finalStage, finalStage());
  EXPECT_EQ(replay.finalScore, finalScore());
  EXPECT_GT(replay.finalScore, 0u);

  const ReplayCheck check = checkReplay(replay);
  EXPECT_TRUE(check.matches) << check.report;
  EXPECT_EQ(check.played.stage, finalStage());
  EXPECT_EQ(check.played.score, finalScore());
  EXPECT_EQ(check.report, "Stage " + std::to_string(finalStage()) + ", score " + std::to_string(finalScore()) +
                              ": matches");
}

INSTANTIATE_TEST_SUITE_P(
    Typists, RecordedTypist,
    ::testing::Values(Scenario{31, WordsFrom::List, kPerfect, "PerfectList"},
                      Scenario{32, WordsFrom::Qel, kPerfect, "PerfectQel"},
                      Scenario{33, WordsFrom::List, kSloppy, "SloppyList"},
                      Scenario{34, WordsFrom::Amateur, kSloppy, "SloppyAmateur"},
                      Scenario{35, WordsFrom::Meniac, kSloppy, "SloppyMeniac"}),
    [](const auto& info) { return info.param.name; });

// A practice's words come from the player's history, which has changed by
// the time the game is watched: the record carries the focus and the
// missed words, and the game played again from them ends as it ended. The
// same events with another focus, no missed words or as a normal game draw
// other words and end otherwise.
TEST_F(RecordedGame, APracticePlaysAgainFromItsFocusAndMissedWords) {
  RecordingHistory history;
  game.flow.setHistory(&history);
  practice = PracticeStart{{{U'q', 8.0}, {U'z', 2.5}}, {"quixotic", "kayak", "jazz"}};
  const Replay replay = playRecorded({38, WordsFrom::List, kSlow, "Practice"});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(replay.practice, practice);
  // A practice enters no score list: its end is in the history and the
  // last box.
  ASSERT_EQ(history.games.size(), 1u);
  ASSERT_TRUE(history.games[0].practice);
  const std::uint16_t stage = history.games[0].stageReached;
  const std::uint32_t score = history.games[0].score;
  ASSERT_GT(stage, 1) << "a game long enough to tell words apart";
  ASSERT_EQ(desktop.messages.back(), "Game over!\rYou score is: " + std::to_string(score));
  EXPECT_EQ(replay.finalStage, stage);
  EXPECT_EQ(replay.finalScore, score);

  const ReplayCheck check = checkReplay(replay);
  EXPECT_EQ(check.report, "Stage " + std::to_string(stage) + ", score " + std::to_string(score) + ": matches");

  Replay asNormalGame = replay;
  asNormalGame.practice.reset();
  EXPECT_FALSE(checkReplay(asNormalGame).matches) << "the practice decides the words";
  Replay otherFocus = replay;
  otherFocus.practice->focus = {{U'e', 8.0}};
  EXPECT_FALSE(checkReplay(otherFocus).matches) << "the recorded focus decides the words";
  Replay noMissedWords = replay;
  noMissedWords.practice->returningWords.clear();
  EXPECT_FALSE(checkReplay(noMissedWords).matches) << "the missed words return";
}

TEST_F(RecordedGame, KeepsTheOwnWordsAndStagesItWasPlayedWith) {
  dir.write("01.txt", "apple\nbanana\ncherry\nd\xC3\xA9j\xC3\xA0\nelder\nfig\ngrape\nhazel\niris\njuniper\nkiwi\n");
  dir.write("Stage.dat", stageFile({{6, 150, 3, 180, 2, 160, 4, 900}, {8, 200, 4, 220, 2, 180, 6, 800}}));
  const Replay replay = playRecorded({36, WordsFrom::List, kSloppy, "OwnFiles"});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(replay.builtInWords);
  ASSERT_EQ(replay.words.size(), 11u);
  EXPECT_EQ(replay.words[3], "d\xC3\xA9j\xC3\xA0") << "kept as the game reads it";
  ASSERT_TRUE(replay.stageFile.has_value());
  EXPECT_EQ(replay.stageFile->size(), 2u + 2 * 16);

  // The files change and go; the record does not need them.
  std::filesystem::remove(dir.path() / "01.txt");
  dir.write("Stage.dat", stageFile({{40, 500, 0, 100, 0, 100, 0, 100}}));
  const ReplayCheck check = checkReplay(replay);
  EXPECT_TRUE(check.matches) << check.report;
}

TEST_F(RecordedGame, HoldsEveryKindOfEventInTheOrderItHappened) {
  startUp();
  random.seed(40);
  newGame("Ann");
  game.dropTimer.fire();
  game.keyTyped(U'\u00E9', 120);
  game.menu.pause.click();
  game.keyTyped('x', 130);  // paused: it reaches nothing
  game.menu.pause.click();
  game.produceTimer.fire();
  game.menu.closeGame.click();
  ASSERT_EQ(replays.size(), 1u);
  std::vector<GameEvent> events;
  for (const ReplayEvent& event : replays[0].events) events.push_back(event.event);
  EXPECT_EQ(events, (std::vector<GameEvent>{GameEvent::DropTick, GameEvent::Key, GameEvent::Pause, GameEvent::Resume,
                                            GameEvent::ProduceTick, GameEvent::CloseGame}));
  EXPECT_EQ(replays[0].events[1].character, U'\u00E9') << "a key is kept as its Unicode code point";
  EXPECT_EQ(replays[0].events[1].atMs, 120);
  EXPECT_EQ(replays[0].playerName, "Ann");
  EXPECT_TRUE(replays[0].builtInWords);
  EXPECT_FALSE(replays[0].stageFile.has_value()) << "the built-in table is not stored";
}

// A pause stops the clock of the word being typed: a game played again
// must pause where the player paused, or its typing speed comes out other.
TEST_F(RecordedGame, PausesWhereThePlayerPaused) {
  startUp();
  random.seed(41);
  newGame("Ann");
  int word = 0;
  for (int tick = 0; tick < 400 && word == 0; ++tick) {
    if (tick % 10 == 0) game.produceTimer.fire();
    game.dropTimer.fire();
    for (int index = state.firstLive; index < state.nextSlot && word == 0; ++index) {
      if (isLive(state.slot(index).kind) && state.slot(index).text.size() >= 3) word = index;
    }
  }
  ASSERT_NE(word, 0) << "a word of three or more characters comes";
  const std::string text = state.slot(word).text;
  game.keyTyped(text[0], 1000);
  game.menu.pause.click();
  game.menu.pause.click();
  game.keyTyped(text[1], 9000);
  game.keyTyped(text[2], 9400);
  const StageStatistics played = game.statistics.total();
  ASSERT_EQ(played.wordKeys, 1u) << "the key after the pause starts the word's clock again";
  ASSERT_EQ(played.wordKeysMs, 400u);
  game.menu.closeGame.click();
  ASSERT_EQ(replays.size(), 1u);

  NoCanvas field;
  NoSounds speakers;
  ReplayPlayer player(replays[0], field, speakers);
  while (player.nextEventAt() && replays[0].events[player.played()].event != GameEvent::Pause) player.playNext();
  player.playNext();
  EXPECT_TRUE(player.game().pause.isActive());
  player.playToEnd();
  EXPECT_EQ(player.game().statistics.total().wordKeys, played.wordKeys);
  EXPECT_EQ(player.game().statistics.total().wordKeysMs, played.wordKeysMs);
}

TEST_F(RecordedGame, EntersNoScoreWhenPlayedAgain) {
  const Replay replay = playRecorded({37, WordsFrom::List, kSloppy, "Scores"});
  ASSERT_FALSE(HasFatalFailure());
  const std::filesystem::path scores = dir.path() / "score.dat";
  const auto before = std::filesystem::last_write_time(scores);
  const std::string bytes = *readFileBytes(scores);
  EXPECT_TRUE(checkReplay(replay).matches);
  EXPECT_EQ(*readFileBytes(scores), bytes);
  EXPECT_EQ(std::filesystem::last_write_time(scores), before);
}

}  // namespace
}  // namespace corvane::testing
