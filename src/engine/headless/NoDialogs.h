#pragma once

#include "engine/GameDialogs.h"

namespace corvane {

// The game's dialogs for a game without a window, in tests and benchmarks:
// each shows nothing and returns at once.
struct NoDialogs : GameDialogs {
  void showScoreList(const ScoreTable&, int) override {}
  void showStageSelection() override {}
  void showStatistics(const TypingStatistics&) override {}
  void showProgress(const std::string&) override {}
  void showAbout() override {}
  void showHowToPlay() override {}
  void closeMainWindow() override {}
};

}  // namespace corvane
