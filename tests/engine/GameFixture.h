#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameDialogs.h"
#include "engine/TMainForm.h"
#include "field/FieldColors.h"
#include "toolkit/Random.h"
#include "toolkit/headless/RecordingCanvas.h"
#include "toolkit/headless/ScriptedDesktop.h"
#include "toolkit/headless/ScriptedRandom.h"

namespace corvane::testing {

// Records what the game asked of its dialogs.
struct RecordingDialogs : GameDialogs {
  void showScoreList(const ScoreTable& scores) override { shownScores.push_back(scores); }
  void showSelectStage() override { ++stageDialogs; }
  void showStatistics(const TypingStatistics&) override {
    ++statisticsDialogs;
    if (whileStatisticsShown) whileStatisticsShown();
  }
  void showAbout() override { ++aboutDialogs; }
  void closeMainWindow() override { ++closeRequests; }

  std::vector<ScoreTable> shownScores;
  int stageDialogs = 0;
  int aboutDialogs = 0;
  int statisticsDialogs = 0;
  std::function<void()> whileStatisticsShown;
  int closeRequests = 0;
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

// Where a fixture's game takes its random numbers from.
enum class Draws { Seeded, Scripted };

// A fresh game on the headless backend, in its own folder, drawing from a
// seeded generator or from the draws a test queues in script.
class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(std::uint64_t seed = 1, Draws draws = Draws::Seeded);

  void create() { game.FormCreate(); }
  // New Game with the given name answered to the prompt.
  void newGame(const std::string& name = "Ann");
  // Ends the running stage as if every word had gone, with these counts.
  void clearStage(std::uint16_t hits, std::uint16_t escapes);
  // Puts a word in the next slot by hand, as the producer would; a dropper's
  // or riser's drop points come from the seeded generator, never the script.
  int place(const std::string& text, std::uint8_t kind, double x = 100, double y = 100,
            double speed = 0);
  void type(const std::string& keys);

  ScopedWorkDir dir;
  RecordingCanvas canvas{kFieldWidth, kFieldHeight};
  ScriptedDesktop desktop;
  RecordingDialogs dialogs;
  Random random;
  ScriptedRandom script;
  TMainForm game;
  GameState& state = game.state;
};

// A game that draws only what the test queued: a test fails when the game
// asks for a draw that was not queued, of another sort or another range, or
// leaves a queued draw untaken.
class ScriptedGameFixture : public GameFixture {
 protected:
  ScriptedGameFixture() : GameFixture(1, Draws::Scripted) {}
  void TearDown() override { EXPECT_EQ(script.report(), "") << "the game's random draws"; }

  // The draws of a word taken from the word list: its index, then the draw
  // that upper-cases its first letter above 0.5.
  void queueListWord(std::uint32_t index = 0, double capital = 0.0);
  // Starts a game whose one stage has this row: fallers, faller speed x 100,
  // gliders, glider speed x 100, dropper units, dropper speed x 100, special
  // budget, interval.
  void startStage(std::array<std::uint16_t, 8> row);
};

// The bytes of a stage file holding these rows.
std::string stageFile(std::initializer_list<std::array<std::uint16_t, 8>> rows);

}  // namespace corvane::testing
