#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "data/WordFileText.h"
#include "engine/GameDialogs.h"
#include "engine/GameState.h"
#include "engine/MainMenu.h"
#include "engine/StageSelection.h"
#include "engine/TypingStatistics.h"
#include "field/FieldColors.h"
#include "toolkit/Canvas.h"
#include "toolkit/Desktop.h"
#include "toolkit/Label.h"
#include "toolkit/RandomSource.h"
#include "toolkit/TextLines.h"
#include "toolkit/Timer.h"

namespace corvane {

// The main window's game logic: the state of a game and its flow through
// the stages, the word producer, the drop tick and typing. It never paints
// or talks to the desktop itself: it draws on the play field's canvas, sets
// its labels, timers and menu items, and asks the desktop and the dialogs.
// A backend (Qt in the real window, headless in tests) shows all of that.
class TMainForm {
 public:
  TMainForm(Canvas& field, Desktop& desktop, GameDialogs& dialogs, RandomSource& random);

  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // Window events.
  void FormCreate();
  // Saves this run's unsaved results. When that fails the player chooses
  // between quitting without them, trying again and staying; false when the
  // player stays and the window stays open.
  bool FormClose();
  // One typed character in the game's code page.
  void FormKeyPress(char key);

  // The stage selection dialog's OK: the selected start stage becomes
  // CurrentStage.
  void SelectStageOk();

  // The desktop took the focus away from the whole application: a running
  // stage waits for the player.
  void pauseForFocusLoss();
  bool paused() const { return paused_; }
  const TypingStatistics& statistics() const { return statistics_; }

  GameState state;
  MainMenu menu;
  StageSelection stageSelection;

  Label lbScore{rgb(192, 192, 192), false};
  Label lbStage{rgb(192, 192, 192), false};
  Label lbPlayerName{rgb(238, 199, 147), true};
  Label lbLeftWords{rgb(192, 192, 192), true};

  Timer tmProduce{40000};
  Timer tmDrop{50};

  Canvas& imMain;

  // Reads the bytes of the word file; a test may put a failing reader here.
  std::function<std::optional<std::string>()> readWordFileBytes = [] { return readFileBytes("01.txt"); };

 private:
  // Runs a handler; a failure inside it is shown in the error box and the
  // game goes on.
  void guarded(const std::function<void()>& handler);
  void wireMenu();
  void wireTimers();

  // Game state and flow.
  void NewGame1Click();
  void Quit1Click();
  void StartStage(std::uint16_t stage);
  void GameOver();
  void paintFieldBackground();
  void showStageSummary(std::uint16_t clearedStage, std::uint32_t bonus);
  void LoadStageInformation();
  void LoadWords();
  std::optional<WordFileText> readWordFile() const;
  void SwitchToRandomWords();
  void chooseStageWords(std::uint16_t stage);
  void LoadScores();
  void refreshScores();
  // The message for the player when the unsaved results could not be saved.
  std::optional<std::string> SaveScores();

  // Word producer.
  void tmProduceTimer();
  bool ProduceWord();
  std::string GenerateWord();
  std::uint8_t ChooseKind(bool aimed);
  DropCell ChooseStartPosition(bool aimed, std::uint8_t length, std::uint8_t kind);
  double KindSpeed(std::uint8_t kind) const;
  std::string makeRandomCandidate();
  std::string makeListCandidate();
  bool firstCharacterTaken(char first) const;
  std::uint16_t aimedFallerX(std::uint8_t length);
  bool overlapsSameKind(std::uint8_t kind, std::uint8_t length, DropCell at, int parentSlot) const;
  TStageInfo& currentRow();
  const TStageInfo& currentRow() const;

  // Drop tick.
  void tmDropTimer();
  void moveSlot(int index);
  bool retireIfEscaped(int index);
  void DropFromDropper(std::uint16_t parent, std::uint16_t cx, std::uint16_t cy,
                       std::uint8_t lengthArgument, std::uint8_t parentKind);
  void LaunchFromRiser(std::uint16_t parent, std::uint16_t cx, std::uint16_t cy,
                       std::uint8_t longestLength);
  void placeSpawnedWord(const std::string& text, std::uint8_t kind, DropCell at, int parentSlot);

  // Typing and scoring.
  // True when the key locked a word.
  bool lockOnto(char key);
  void completeTarget();
  void completeOneLetterWord(int index);
  // Takes a typed word off the field and counts the hit.
  void retireTypedWord(TDropWord& word);
  int repairThreshold() const;

  // Pause.
  void Pause1Click();
  void pause();
  void resume();
  void endPause();

  // Settings, help and the dialogs' menu commands.
  void Auto1Click();
  void Random1Click();
  void checkLevel(MenuItem& level);
  void KVHelp1Click();
  void ScoreList1Click();
  void SelectStage1Click();
  void About1Click();
  void Statistics1Click();
  void Exit1Click();

  TypingStatistics statistics_;
  // score.dat by its full path, taken at start-up, so messages can say
  // where it is even once its folder is gone.
  std::filesystem::path scoreFile_;
  // The built-in words, for a stage that the word list cannot serve.
  TWordList builtInWords_;
  bool stageTakesBuiltInWords_ = false;
  bool toldOfBuiltInWords_ = false;
  bool paused_ = false;
  bool producingBeforePause_ = false;

  Desktop& desktop_;
  GameDialogs& dialogs_;
  RandomSource& random_;
};

// The bonus of a cleared stage: round(s^1.2 x r^(1/4) x 1000).
std::uint32_t StageBonus(std::uint8_t stage, double hitRatio);

}  // namespace corvane
