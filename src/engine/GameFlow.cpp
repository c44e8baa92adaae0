/*
 * Carries a game from New Game through its stages to game over, on the shared GameState. newGame
 * takes the name, resets ground, score, words and statistics, then hands over to startStage.
 * finishStage goes on to the next stage or ends a won game. gameOver stops both timers, enters the
 * result unless practising, records the game in the history and shows the score list. queryClose
 * repeats the high-score save until it works or the player chooses to quit or stay.
 */
#include "engine/GameFlow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/GameDialogs.h"
#include "engine/GameHistory.h"
#include "engine/GameState.h"
#include "engine/scores/HighScores.h"
#include "engine/menus/MainMenu.h"
#include "engine/Pause.h"
#include "engine/menus/StageSelection.h"
#include "engine/scores/StatusLabels.h"
#include "engine/typing/TypingStatistics.h"
#include "engine/words/WordSource.h"
#include "field/DropWord.h"
#include "field/FieldColors.h"
#include "field/Ground.h"
#include "field/WordKind.h"
#include "toolkit/Canvas.h"
#include "toolkit/Desktop.h"
#include "toolkit/Rounding.h"
#include "toolkit/Sounds.h"
#include "toolkit/Timer.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane {

namespace {

constexpr const char* kStageFile = "Stage.dat";

constexpr const char* kQuitQuestion =
    "Your results are not saved in score.dat.\rQuit without saving them, try again, or stay?";

std::string number(std::uint64_t value) { return std::to_string(value); }

std::int64_t systemClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Counted in characters, so that a name in any alphabet has ten of them.
std::string keptPlayerName(const std::string& name) {
  constexpr std::size_t kLongestName = 10;
  std::string kept;
  std::size_t characters = 0;
  for (const char32_t character : charactersOf(name)) {
    // C0 controls below 0x20 and the range 0x7F to 0x9F (DEL and the C1 controls) are dropped and
    // not counted, so a pasted line break never reaches the name.
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) continue;
    // The post-increment tests the count as it was before this character: the eleventh kept
    // character sees 10 and stops the loop, so "abcdefghijkl" keeps "abcdefghij".
    if (characters++ == kLongestName) break;
    kept += utf8Of(character);
  }
  return kept;
}

std::uint32_t stageBonus(std::uint8_t stage, double hitRatio) {
  // exp(1.2 log s) is s^1.2; times the fourth root of the hit ratio and 1000, stage 2 at ratio 1
  // gives 2297.4, rounded to 2297, and at ratio 0.5 about 1931.9, rounded to 1932.
  const double stageFactor = std::exp(1.2 * std::log(static_cast<double>(stage)));
  const double ratioFactor = std::sqrt(std::sqrt(hitRatio));
  return static_cast<std::uint32_t>(roundHalfEven(stageFactor * ratioFactor * 1000.0));
}

GameFlow::GameFlow(GameState& state, MainMenu& menu, StatusLabels& labels, Timer& produceTimer, Timer& dropTimer,
                   Canvas& field, Desktop& desktop, GameDialogs& dialogs, Sounds& sounds, WordSource& words,
                   HighScores& highScores, TypingStatistics& statistics, Pause& pause,
                   const StageSelection& stageSelection)
    : state_(state),
      menu_(menu),
      labels_(labels),
      produceTimer_(produceTimer),
      dropTimer_(dropTimer),
      field_(field),
      desktop_(desktop),
      dialogs_(dialogs),
      sounds_(sounds),
      words_(words),
      highScores_(highScores),
      statistics_(statistics),
      pause_(pause),
      stageSelection_(stageSelection) {
  wallClockMs = systemClockMs;
  loadStages = [](StageTable& stages) { return loadStageTable(kStageFile, stages); };
}

// A start stage remembered from an earlier run is selected before start-up;
// without one the selection is stage 1.
void GameFlow::startUp() {
  field_.setFontName("Courier");
  applySelectedStage();
  paintFieldBackground();
}

bool GameFlow::queryClose() {
  // save returns a message only on failure; TryAgain leaves the switch but not the loop, so the
  // save runs again, and a success on any round lets the window close.
  while (const auto failure = highScores_.save()) {
    // A running stage must not go on behind the boxes, nor after "Stay".
    pause_.begin();
    desktop_.showError(*failure);
    switch (desktop_.askQuitWithoutSaving(kQuitQuestion)) {
      case QuitAnswer::QuitWithoutSaving: return true;
      case QuitAnswer::Stay: return false;
      case QuitAnswer::TryAgain: break;
    }
  }
  return true;
}

void GameFlow::paintFieldBackground() {
  field_.setBrushStyle(BrushStyle::Solid);
  field_.setBrushColor(kFieldBackground);
  field_.setPenColor(kFieldBackground);
  // Pen and brush share the background colour, so the whole canvas is filled with no visible
  // outline.
  field_.drawRectangle(0, 0, field_.width(), field_.height());
}

void GameFlow::redrawField() {
  paintFieldBackground();
  if (!state_.playing) return;
  drawGround(state_.ground, field_);
  // Walks the slots from firstLive up to, not including, nextSlot, and draws only those whose kind
  // isLive accepts.
  for (int index = state_.firstLive; index < state_.nextSlot; ++index) {
    DropWord& word = state_.slot(index);
    if (isLive(word.kind)) drawWord(word, field_);
  }
  // A target of 0 means no word is being typed, since slot 0 is never used.
  if (state_.target != 0) drawTypedWord(state_.slot(state_.target), field_, state_.typedCount);
}

void GameFlow::readStageTable() {
  // The failure is only reported; the game goes on with whatever table loadStages left behind.
  if (!loadStages(state_.stages)) desktop_.showMessage("Error at LoadStageInformation!");
}

void GameFlow::showScoreList() {
  highScores_.refresh();
  if (highScores_.table().count == 0) {
    desktop_.showMessage("No score saved!");
    return;
  }
  // Marked entry 0: browsing the list marks no row as the player's own.
  dialogs_.showScoreList(highScores_.table(), 0);
}

void GameFlow::newGame() {
  readStageTable();
  // The last player's name is offered again, to keep or to type over; a
  // cancelled prompt keeps it for the next time.
  std::string name = state_.playerName;
  // Cancel returns before any state changes, keeping the old name; a name that trims to empty,
  // such as one of only control characters, asks again.
  do {
    if (!desktop_.askText("Please input your name", "The max length of the name is 10", name)) return;
    name = keptPlayerName(name);
  } while (name.empty());
  state_.playerName = name;

  state_.playing = true;
  menu_.setPlaying(true);
  paintFieldBackground();
  resetGround(state_.ground);
  state_.aimedMode = false;
  state_.score = 0;
  words_.startGame();
  statistics_.startGame();
  labels_.setScore(0);
  labels_.setPlayerName(state_.playerName);
  labels_.playerNameLabel.show();
  // A start stage chosen beyond a shorter stage table plays its last stage.
  if (state_.currentStage > state_.stages.stageCount) state_.currentStage = state_.stages.stageCount;
  // Both are kept for recordGame, and gameStartStage_ also tells startStage which stage is the
  // game's first.
  gameStartedAtMs_ = wallClockMs();
  gameStartStage_ = state_.currentStage;
  if (gameStarting) gameStarting();
  startStage(state_.currentStage);
}

void GameFlow::closeGame() { gameOver(GameEnding::Closed); }

void GameFlow::startStage(std::uint16_t stage) {
  labels_.scoreLabel.hide();
  labels_.stageLabel.hide();
  labels_.wordsLeftLabel.hide();
  // hits and escapes still hold the cleared stage's counts here, since they are zeroed further
  // down. A game starting above stage 1 finds both at 0 and gets no bonus, and the check keeps the
  // ratio from dividing by zero. Stage 3 after 8 hits and 2 escapes adds stageBonus(2, 0.8), about
  // 2173.
  const unsigned played = state_.hits + state_.escapes;
  if (stage > 1 && played > 0) {
    const auto cleared = static_cast<std::uint16_t>(stage - 1);
    const std::uint32_t bonus =
        stageBonus(static_cast<std::uint8_t>(cleared), static_cast<double>(state_.hits) / played);
    state_.score += bonus;
    labels_.setScore(state_.score);
    showStageSummary(cleared, bonus);
  }
  // The first stage of a practice game names what it trains.
  const std::string trained = stage == gameStartStage_ ? words_.trainedCharactersNote() : std::string();
  desktop_.showMessage("Stage " + number(stage) + (trained.empty() ? "" : "\r" + trained));
  words_.startStage(stage);

  state_.firstLive = 1;
  state_.nextSlot = 1;
  drawGround(state_.ground, field_);
  const StageRow& row = state_.stages[stage];
  const unsigned quota = row.fallerCount + row.gliderCount + row.dropperCount;
  // A stage read from a file may ask for more words than the slots hold.
  state_.stageTotal = static_cast<std::uint16_t>(std::min<unsigned>(quota, GameState::kStageSlots));
  labels_.setWordsLeft(state_.stageTotal);
  labels_.wordsLeftLabel.show();
  state_.releaseTarget();
  // The target and the hit and escape counts are reset only after the bonus above has used them.
  state_.hits = 0;
  state_.escapes = 0;
  for (int index = 1; index <= GameState::kSlotCount; ++index) state_.slot(index).kind = kEmptySlot;
  labels_.setStage(stage);
  labels_.stageLabel.show();
  labels_.scoreLabel.show();

  statistics_.startStage(stage);
  produceTimer_.setInterval(row.produceInterval);
  // A stage without words must not produce behind the next stage's messages.
  produceTimer_.setEnabled(state_.stageTotal > 0);
  dropTimer_.setEnabled(true);
}

void GameFlow::showStageSummary(std::uint16_t clearedStage, std::uint32_t bonus) {
  const std::string summary = "Stage " + number(clearedStage) + " cleared" +
                              "\rHitted:      " + number(state_.hits) +
                              "\rEscaped:   " + number(state_.escapes) +
                              "\rBonus:    " + number(bonus) +
                              "\rScore:     " + number(state_.score);
  desktop_.showMessage(summary);
}

void GameFlow::finishStage() {
  // The timers go off first, so no tick runs behind the message or the next stage's start.
  dropTimer_.setEnabled(false);
  produceTimer_.setEnabled(false);
  sounds_.play(SoundEffect::StageCleared);
  ++state_.currentStage;
  if (state_.currentStage > state_.stages.stageCount) {
    desktop_.showMessage("You won the game!");
    gameOver(GameEnding::Won);
  } else {
    startStage(state_.currentStage);
  }
}

void GameFlow::gameOver(GameEnding ending) {
  dropTimer_.setEnabled(false);
  produceTimer_.setEnabled(false);
  state_.releaseTarget();
  state_.playing = false;
  // end only clears the pause mark; the timers stay off even when the game ended while paused.
  pause_.end();
  sounds_.play(SoundEffect::GameOver);
  // Saved before any box is up, so a logout or a kill meanwhile loses
  // nothing; a failure is told once the score list has been seen.
  if (gameEnding) gameEnding(state_.currentStage, state_.score);
  // score.dat holds games as the rules play them: a practice game chose
  // its words, so its score is shown but never entered.
  const bool entered = !words_.practising();
  const ScoreEntry result{state_.playerName, static_cast<std::uint8_t>(state_.currentStage), state_.score};
  // enter reports a failure message or nothing; a practice game skips it, so saveFailure stays
  // empty.
  const auto saveFailure = entered ? highScores_.enter(result) : std::nullopt;
  // Recorded before the reset below, so the history gets the final score and player.
  recordGame(ending);
  paintFieldBackground();
  desktop_.showMessage("Game over!\rYou score is: " + number(state_.score));
  // The rank marks the new entry in the list; a practice game, never entered, marks none.
  dialogs_.showScoreList(highScores_.table(), entered ? rankOf(highScores_.table(), result) : 0);
  if (saveFailure) desktop_.showError(*saveFailure);

  menu_.setPlaying(false);
  labels_.wordsLeftLabel.hide();
  labels_.playerNameLabel.hide();
  labels_.scoreLabel.hide();
  labels_.stageLabel.hide();
  // Counts and score go back to 0, and the current stage goes back to the selected start, since
  // the game advanced it.
  state_.escapes = 0;
  state_.hits = 0;
  state_.score = 0;
  applySelectedStage();
}

void GameFlow::recordGame(GameEnding ending) {
  if (history_ == nullptr) return;
  GameRecord game;
  game.playerName = state_.playerName;
  game.startedAtMs = gameStartedAtMs_;
  game.endedAtMs = wallClockMs();
  game.startStage = gameStartStage_;
  game.stages = statistics_.stages();
  // With no stage statistics, the start stage counts as reached.
  game.stageReached = game.stages.empty() ? gameStartStage_ : game.stages.back().stage;
  game.score = state_.score;
  game.ending = ending;
  game.wordSource = words_.sourceName();
  game.level = words_.levelName();
  game.practice = words_.practising();
  game.trainedCharacters = words_.trainedCharacters();
  game.keys = statistics_.keys().keys();
  game.words = statistics_.words();
  history_->record(game);
}

void GameFlow::applySelectedStage() { state_.currentStage = static_cast<std::uint16_t>(stageSelection_.startStage()); }

}  // namespace corvane
