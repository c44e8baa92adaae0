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

namespace corvane::testing {

// Records what the game asked of its dialogs.
struct RecordingDialogs : GameDialogs {
  void showScoreList(const ScoreTable& scores) override {
    shownScores.push_back(scores);
    if (whileScoreListShown) whileScoreListShown();
  }
  void showSelectStage() override { ++stageDialogs; }
  void showStatistics(const TypingStatistics&) override {
    ++statisticsDialogs;
    if (whileStatisticsShown) whileStatisticsShown();
  }
  void showAbout() override { ++aboutDialogs; }
  void closeMainWindow() override { ++closeRequests; }

  std::vector<ScoreTable> shownScores;
  std::function<void()> whileScoreListShown;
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

// A fresh game on the headless backend, seeded, in its own folder.
class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(std::uint64_t seed = 1);

  void create() { game.FormCreate(); }
  // New Game with the given name answered to the prompt.
  void newGame(const std::string& name = "Ann");
  // Ends the running stage as if every word had gone, with these counts.
  void clearStage(std::uint16_t hits, std::uint16_t escapes);
  // Puts a word in the next slot by hand, as the producer would.
  int place(const std::string& text, std::uint8_t kind, double x = 100, double y = 100,
            double speed = 0);
  void type(const std::string& keys);

  ScopedWorkDir dir;
  RecordingCanvas canvas{kFieldWidth, kFieldHeight};
  ScriptedDesktop desktop;
  RecordingDialogs dialogs;
  Random random;
  TMainForm game{canvas, desktop, dialogs, random};
  GameState& state = game.state;
};

}  // namespace corvane::testing
