#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/GameRecord.h"

namespace corvane {

class Canvas;
class Desktop;
class GameDialogs;
class GameHistory;
class HighScores;
class Pause;
class Sounds;
class StageSelection;
class Timer;
class TypingStatistics;
class WordSource;
struct GameState;
struct MainMenu;
struct StageTable;
struct StatusLabels;

// A name as the game keeps it: one line of at most ten characters (a line
// break would shift every later entry of score.dat).
std::string keptPlayerName(const std::string& name);

// The flow of a game through its stages: New Game with the player's name,
// the start of each stage with the summary and bonus of the one cleared,
// game over with the result entered and saved at once, and closing the
// window while results are still unsaved. It switches the timers, the
// game's menu commands and the status labels to match, shows its messages
// and the score list while both timers are off, and sounds a cleared stage
// and the end of a game.
class GameFlow {
 public:
  GameFlow(GameState& state, MainMenu& menu, StatusLabels& labels, Timer& produceTimer, Timer& dropTimer,
           Canvas& field, Desktop& desktop, GameDialogs& dialogs, Sounds& sounds, WordSource& words,
           HighScores& highScores, TypingStatistics& statistics, Pause& pause, const StageSelection& stageSelection);

  // After the words and the high scores are read: the selected start stage,
  // 1 unless another was selected before, and an empty field in its font.
  void startUp();
  void newGame();
  void closeGame();
  // Every word of the stage is gone: the next stage starts, or after the
  // last one the game is won.
  void finishStage();
  void gameOver(GameEnding ending);
  // Who hears of every finished game; nobody until it is set.
  void setHistory(GameHistory* history) { history_ = history; }
  // The stage selection dialog's OK: its start stage becomes the current
  // stage.
  void applySelectedStage();
  void showScoreList();
  // Saves this run's unsaved results. When that fails the player chooses
  // between quitting without them, trying again and staying; false when the
  // player stays and the window stays open.
  bool queryClose();
  // The field drawn afresh from the state: the background, and while a game
  // runs the ground, every live word and the typed part of the target. For
  // a canvas that did not follow the game for a while.
  void redrawField();

  // The time of day in milliseconds since 1970, UTC; a test may fix it.
  std::function<std::int64_t()> wallClockMs;
  // Fills the stage table at New Game from Stage.dat, or the built-in table;
  // false when the file cannot be used. A game played again puts the table
  // it was played with here.
  std::function<bool(StageTable&)> loadStages;
  // Told when a game has its name, table and start stage and before its
  // first stage starts, and when it is over, with its final stage and score.
  std::function<void()> gameStarting;
  std::function<void(std::uint16_t stage, std::uint32_t score)> gameEnding;

 private:
  void startStage(std::uint16_t stage);
  void showStageSummary(std::uint16_t clearedStage, std::uint32_t bonus);
  void paintFieldBackground();
  void readStageTable();
  void recordGame(GameEnding ending);

  GameState& state_;
  MainMenu& menu_;
  StatusLabels& labels_;
  Timer& produceTimer_;
  Timer& dropTimer_;
  Canvas& field_;
  Desktop& desktop_;
  GameDialogs& dialogs_;
  Sounds& sounds_;
  WordSource& words_;
  HighScores& highScores_;
  TypingStatistics& statistics_;
  Pause& pause_;
  const StageSelection& stageSelection_;
  GameHistory* history_ = nullptr;
  std::int64_t gameStartedAtMs_ = 0;
  std::uint16_t gameStartStage_ = 0;
};

// The bonus of a cleared stage: round(s^1.2 x r^(1/4) x 1000).
std::uint32_t stageBonus(std::uint8_t stage, double hitRatio);

}  // namespace corvane
