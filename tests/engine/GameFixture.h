#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/GameDialogs.h"
#include "engine/GameHistory.h"
#include "engine/GameRecord.h"
#include "field/FieldColors.h"
#include "toolkit/Random.h"
#include "toolkit/headless/RecordingCanvas.h"
#include "toolkit/headless/RecordingSounds.h"
#include "toolkit/headless/ScriptedDesktop.h"
#include "toolkit/headless/ScriptedRandom.h"

namespace corvane::testing {

// Keeps every game the history hears of.
struct RecordingHistory : GameHistory {
  void record(const GameRecord& game) override { games.push_back(game); }
  std::vector<GameRecord> games;
};

// Records what the game asked of its dialogs; whileShown runs while a
// dialog is open, so a test can look at the game behind it.
struct RecordingDialogs : GameDialogs {
  void showScoreList(const ScoreTable& scores, int markedEntry) override {
    shownScores.push_back(scores);
    markedEntries.push_back(markedEntry);
    shown("score list");
  }
  void showStageSelection() override {
    ++stageDialogs;
    shown("stage selection");
  }
  void showStatistics(const TypingStatistics&) override {
    ++statisticsDialogs;
    shown("statistics");
  }
  void showProgress(const std::string& lastPlayer) override { progressShownFor.push_back(lastPlayer); }
  void showAbout() override {
    ++aboutDialogs;
    shown("about");
  }
  void showHowToPlay() override { ++howToPlayWindows; }
  void closeMainWindow() override { ++closeRequests; }

  std::vector<ScoreTable> shownScores;
  std::vector<int> markedEntries;
  int stageDialogs = 0;
  int aboutDialogs = 0;
  int howToPlayWindows = 0;
  int statisticsDialogs = 0;
  std::vector<std::string> progressShownFor;
  int closeRequests = 0;
  std::function<void(const std::string& dialog)> whileShown;

 private:
  void shown(const std::string& dialog) {
    if (whileShown) whileShown(dialog);
  }
};

// Runs each test in a fresh empty folder, since the game reads and writes
// its data files in the current directory.
class ScopedWorkDir {
 public:
  ScopedWorkDir();
  ~ScopedWorkDir();
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// One queued draw: below(n) giving value, or, with n 0, real() giving real.
struct Draw {
  std::uint32_t n = 0;
  std::uint32_t value = 0;
  double real = 0.0;
};
inline Draw drawBelow(std::uint32_t n, std::uint32_t value) { return {n, value, 0.0}; }
inline Draw drawReal(double value) { return {0, 0, value}; }
using Draws = std::vector<Draw>;

// Where a fixture's game takes its random numbers from.
enum class Source { Seeded, Scripted };

// A fresh game on the headless backend, in its own folder, drawing from a
// seeded generator or from the draws a test queues in script.
class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(std::uint64_t seed = 1, Source source = Source::Seeded);

  void startUp() { game.startUp(); }
  // New Game with the given name answered to the prompt.
  void newGame(const std::string& name = "Ann");
  // Ends the running stage as if every word had gone, with these counts.
  void clearStage(std::uint16_t hits, std::uint16_t escapes);
  // Puts a word in the next slot by hand, as the producer would; a dropper's
  // or riser's drop points come from the seeded generator, never the script.
  int place(const std::string& text, std::uint8_t kind, double x = 100, double y = 100,
            double speed = 0);
  // Types the keys all at one moment: for the rules, time does not count.
  void type(const std::string& keys);

  ScopedWorkDir dir;
  RecordingCanvas canvas{kFieldWidth, kFieldHeight};
  ScriptedDesktop desktop;
  RecordingDialogs dialogs;
  RecordingSounds sounds;
  Random random;
  ScriptedRandom script;
  Game game;
  GameState& state = game.state;
};

// A game that draws only what the test queued: a test fails when the game
// asks for a draw that was not queued, of another sort or another range, or
// leaves a queued draw untaken.
class ScriptedGameFixture : public GameFixture {
 protected:
  ScriptedGameFixture() : GameFixture(1, Source::Scripted) {}
  void TearDown() override { EXPECT_EQ(script.report(), "") << "the game's random draws"; }

  void queue(const Draws& draws);
  // The draws of a word taken from the word list: its index, then the draw
  // that upper-cases its first letter above 0.5.
  void queueListWord(std::uint32_t index = 0, double capital = 0.0);
  // Starts a game, ending the one that runs, with a stage table of this
  // many copies of the row (fallers, faller speed x 100, gliders, glider
  // speed x 100, dropper units, dropper speed x 100, special budget,
  // interval), starting at the stage of the stage dialog's choice (1 for
  // stage 1, 2 for stage 5 ...).
  void startStage(std::array<std::uint16_t, 8> row, int stageCount = 1, int startChoice = 1);
};

// The bytes of a stage file holding these rows.
using StageRows = std::vector<std::array<std::uint16_t, 8>>;
std::string stageFile(const StageRows& rows);

}  // namespace corvane::testing
