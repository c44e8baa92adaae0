#pragma once

#include <string>

namespace corvane {

struct ScoreTable;
class TypingStatistics;

// The windows the game opens besides message boxes. The Qt backend shows
// real dialogs; tests record the calls.
class GameDialogs {
 public:
  virtual ~GameDialogs() = default;

  // The score list, modal; returns when it is closed. The entry at rank
  // markedEntry, 1 to 20, is the player's own, just entered; 0 marks none.
  virtual void showScoreList(const ScoreTable& scores, int markedEntry) = 0;
  // The stage selection dialog, modal.
  virtual void showStageSelection() = 0;
  // The statistics of the last or the running game, modal.
  virtual void showStatistics(const TypingStatistics& statistics) = 0;
  // The player's progress over days, in a window beside the game; the
  // last player's name (in the game's code page) is shown first.
  virtual void showProgress(const std::string& lastPlayer) = 0;
  // The About dialog, modal; the game goes on behind it.
  virtual void showAbout() = 0;
  // What a new player needs to know, in a window beside the game.
  virtual void showHowToPlay() = 0;
  // Asks the main window to close, as its close box would.
  virtual void closeMainWindow() = 0;
};

}  // namespace corvane
