#pragma once

#include <cstdint>
#include <functional>

#include "engine/GameFlow.h"
#include "engine/GameRecorder.h"
#include "engine/GameSettings.h"
#include "engine/GameState.h"
#include "engine/scores/HighScores.h"
#include "engine/menus/MainMenu.h"
#include "engine/Pause.h"
#include "engine/menus/SettingsMenu.h"
#include "engine/menus/StageSelection.h"
#include "engine/scores/StatusLabels.h"
#include "engine/typing/Typing.h"
#include "engine/typing/TypingStatistics.h"
#include "engine/words/WordMover.h"
#include "engine/words/WordProducer.h"
#include "engine/words/WordSource.h"
#include "toolkit/Timer.h"

namespace corvane {

class Canvas;
class Desktop;
class GameDialogs;
class GameRecorder;
class RandomSource;
class Sounds;

// The game as the main window holds it: its menu, status labels and two
// timers, the state of a game and the parts that play it, wired together.
// Every menu command and timer tick goes to the part that handles it, and
// a failure inside one is shown in the error box while the game goes on.
// The game never paints, sounds or talks to the desktop itself: it draws on
// the field's canvas, sets its labels, timers and menu items, names the
// sound of each event, and asks the desktop and the dialogs; a backend (Qt
// in the real window, headless in tests) shows and plays all of that.
class Game {
 public:
  Game(Canvas& field, Desktop& desktop, GameDialogs& dialogs, Sounds& sounds, RandomSource& random);

  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Seeds the random source, reads the words and the high scores, and
  // shows an empty field.
  void startUp();
  // A typed character, typed at atMs on a steady clock; a paused game
  // ignores it.
  void keyTyped(char32_t key, std::int64_t atMs);
  // Reads the chosen word list at once and plays list words from it; the
  // Settings menu, where the list is chosen, is closed during a game.
  void chooseWordList(const WordListChoice& choice);
  // A new game whose list words train the focus's characters, with the
  // missed words coming back until typed right twice.
  void newPracticeGame(PracticeFocus focus, const std::vector<std::string>& missedWords);
  // Where the practices learn a player's weakest characters and missed
  // words: the window asks the history; without one every player practises
  // the starting set and has missed no word.
  WordSource::FocusOf practiceFocusOf = [](const std::string&) { return startingFocus(); };
  WordSource::MissedWordsOf missedWordsOf = [](const std::string&) { return std::vector<std::string>(); };
  // From now on every game is told to the recorder, from its start to its
  // end, with every event that changes it.
  void setRecorder(GameRecorder& recorder) { recorder_ = &recorder; }

  GameState state;
  GameSettings settings;
  MainMenu menu;
  StageSelection stageSelection;
  StatusLabels status;
  Timer produceTimer{40000};
  Timer dropTimer{50};
  TypingStatistics statistics;
  Canvas& field;

  HighScores highScores;
  WordSource wordSource;
  SettingsMenu settingsMenu;
  Pause pause;
  GameFlow flow;
  WordProducer producer;
  WordMover mover;
  Typing typing;

 private:
  void guarded(const std::function<void()>& handler);
  void wireMenu();
  void wireTimers();
  void wireRecording();
  void record(GameEvent event);
  void showHelp();
  void showStatistics();

  Desktop& desktop_;
  GameDialogs& dialogs_;
  RandomSource& random_;
  GameRecorder* recorder_ = nullptr;
};

}  // namespace corvane
