/*
 * Builds the game's parts around shared state, settings, timers and statistics, then connects menu
 * items, timer ticks and recording hooks to them. Every menu handler, timer tick and typed key
 * runs inside guarded, so a std::exception shows the error box and play continues. Events go to
 * the recorder only when one is set and a game is playing. Each started game draws a fresh seed.
 */
#include "engine/Game.h"

#include <exception>

#include "engine/GameDialogs.h"
#include "toolkit/Desktop.h"
#include "toolkit/RandomSource.h"

namespace corvane {

// Each part is handed members declared above it in the class, so those members are already built
// when the part receives them.
Game::Game(Canvas& field, Desktop& desktop, GameDialogs& dialogs, Sounds& sounds, RandomSource& random)
    : field(field),
      highScores(desktop),
      wordSource(state, settings, desktop, random),
      settingsMenu(menu, settings),
      pause(state, produceTimer, dropTimer, menu.pause, statistics),
      flow(state, menu, status, produceTimer, dropTimer, field, desktop, dialogs, sounds, wordSource, highScores,
           statistics, pause, stageSelection),
      producer(state, wordSource, field, produceTimer, status, random),
      mover(state, wordSource, producer, flow, field, dropTimer, statistics, sounds, random),
      typing(state, settings, field, status, produceTimer, statistics, sounds, random),
      desktop_(desktop),
      dialogs_(dialogs),
      random_(random) {
  // Wiring comes last because the handlers reach parts through this, and every part must exist by
  // then.
  wireMenu();
  wireTimers();
  wireRecording();
  typing.wordTyped = [this](const std::string& text) { wordSource.wordTyped(text); };
}

void Game::startUp() {
  // This clock seed covers start-up only; each game later takes its own seed from startGameDraws.
  random_.seedFromClock();
  guarded([this] {
    // A list that fails to load is refused in the Settings menu. Any exception is shown, and
    // start-up still goes on to the high scores and the empty field.
    if (!wordSource.load()) settingsMenu.refuseWordList();
  });
  guarded([this] { highScores.load(); });
  flow.startUp();
}

void Game::chooseWordList(const WordListChoice& choice) {
  guarded([this, &choice] {
    wordSource.choose(choice);
    if (wordSource.load()) {
      settingsMenu.acceptWordList();
    } else {
      settingsMenu.refuseWordList();
    }
  });
}

void Game::newPracticeGame(PracticeFocus focus, const std::vector<std::string>& missedWords) {
  guarded([this, &focus, &missedWords] {
    // The player name is ignored, so every player practises the given focus.
    const auto focusOf = [focus = std::move(focus)](const std::string&) { return focus; };
    // With no missed words, the one-argument overload is used.
    if (missedWords.empty()) {
      wordSource.playPractice(focusOf);
    } else {
      wordSource.playPractice(focusOf, [missedWords](const std::string&) { return missedWords; });
    }
    flow.newGame();
  });
}

void Game::keyTyped(char32_t key, std::int64_t atMs) {
  // A paused game drops the key before recording, so a recording holds no key the game ignored.
  if (pause.isActive()) return;
  if (recorder_ && state.playing) recorder_->typed(key, atMs);
  // The key is recorded before it is handled, so it stays in the recording even if handling
  // throws.
  guarded([this, key, atMs] { typing.keyTyped(key, atMs); });
}

// Only std::exception is caught; anything else thrown still leaves the handler.
void Game::guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    desktop_.showError(error.what());
  }
}

void Game::wireMenu() {
  // Every menu handler is wrapped in guarded when the menu invokes it.
  const auto handle = [this](MenuItem& item, std::function<void()> handler) {
    item.setHandler([this, handler = std::move(handler)] { guarded(handler); });
  };
  handle(menu.newGame, [this] {
    wordSource.playNormally();
    flow.newGame();
  });
  handle(menu.practice, [this] {
    wordSource.playPractice(practiceFocusOf);
    flow.newGame();
  });
  handle(menu.practiceMissedWords, [this] {
    wordSource.playPractice(practiceFocusOf, missedWordsOf);
    flow.newGame();
  });
  handle(menu.scoreList, [this] { flow.showScoreList(); });
  handle(menu.closeGame, [this] {
    // The close is recorded before the flow closes the game.
    record(GameEvent::CloseGame);
    flow.closeGame();
  });
  handle(menu.pause, [this] { pause.toggle(); });
  handle(menu.statistics, [this] { showStatistics(); });
  handle(menu.progress, [this] { dialogs_.showProgress(state.playerName); });
  handle(menu.exit, [this] { dialogs_.closeMainWindow(); });
  handle(menu.selectStage, [this] { dialogs_.showStageSelection(); });
  handle(menu.autoWords, [this] { settingsMenu.chooseWordOrigin(WordOrigin::List); });
  handle(menu.randomWords, [this] { settingsMenu.chooseWordOrigin(WordOrigin::RandomStrings); });
  handle(menu.amateur, [this] { settingsMenu.chooseLevel(Level::Amateur); });
  handle(menu.professional, [this] { settingsMenu.chooseLevel(Level::Professional); });
  handle(menu.meniac, [this] { settingsMenu.chooseLevel(Level::Meniac); });
  handle(menu.qel, [this] { settingsMenu.chooseLevel(Level::Qel); });
  handle(menu.help, [this] { showHelp(); });
  handle(menu.howToPlay, [this] { dialogs_.showHowToPlay(); });
  handle(menu.about, [this] { dialogs_.showAbout(); });
}

void Game::wireTimers() {
  produceTimer.setHandler([this] {
    // Each tick is recorded outside guarded, before the producer or mover runs.
    record(GameEvent::ProduceTick);
    guarded([this] { producer.produceTick(); });
  });
  dropTimer.setHandler([this] {
    record(GameEvent::DropTick);
    guarded([this] { mover.dropTick(); });
  });
}

// Each game draws from a seed of its own, whether or not it is recorded, so
// that a recorded game needs nothing of the games before it.
void Game::wireRecording() {
  flow.gameStarting = [this] {
    const std::uint64_t seed = random_.startGameDraws();
    if (recorder_) {
      recorder_->gameStarted({seed, settings, state.currentStage, state.playerName, state.stages, state.words,
                              wordSource.practiceStart()});
    }
  };
  flow.gameEnding = [this](std::uint16_t stage, std::uint32_t score) {
    if (recorder_) recorder_->gameEnded(stage, score);
  };
  pause.switched = [this](bool paused) { record(paused ? GameEvent::Pause : GameEvent::Resume); };
}

void Game::record(GameEvent event) {
  // Nothing is logged between games or when no recorder is set.
  if (recorder_ && state.playing) recorder_->happened(event);
}

void Game::showHelp() {
  if (!desktop_.open("Vuriduved.adi")) desktop_.showMessage("Help file \"VurIDUved.adi\" not found!");
}

// The figures hold still while the player reads them.
void Game::showStatistics() {
  // A game the player had already paused stays paused afterwards. One that was running resumes
  // only if it is still paused when the dialog closes.
  const bool wasRunning = !pause.isActive();
  pause.begin();
  dialogs_.showStatistics(statistics);
  if (wasRunning && pause.isActive()) pause.resume();
}

}  // namespace corvane
