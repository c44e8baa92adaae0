/*
 * Sets up each test's game: a fixture moves into a fresh temporary folder for its lifetime, builds
 * a Game over recording canvas, desktop, dialogs and sounds, and hands it either the seeded
 * generator or the scripted one. Its helpers either act as a player would, through menus, keys and
 * timers, or write the game state directly. stageFile builds the bytes of a stage table, which
 * tests and startStage write as Stage.dat for the game to read at its next New Game.
 */
#include "GameFixture.h"

#include <unistd.h>

#include <fstream>

#include "toolkit/text/Utf8Text.h"

namespace corvane::testing {

namespace fs = std::filesystem;

// The process id and a per-process counter keep apart the folders of parallel test processes and
// of successive tests; a leftover folder with the same name is removed before use.
ScopedWorkDir::ScopedWorkDir() : previous_(fs::current_path()) {
  static int made = 0;
  path_ = fs::temp_directory_path() /
          ("corvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  fs::remove_all(path_);
  fs::create_directories(path_);
  fs::current_path(path_);
}

// Goes back to the previous folder before deleting this one, and swallows removal errors so the
// destructor cannot throw.
ScopedWorkDir::~ScopedWorkDir() {
  fs::current_path(previous_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

// Binary mode writes the bytes exactly as given, with no line-ending translation.
void ScopedWorkDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

// game is declared after canvas, desktop, dialogs, sounds, random and script, so every one of them
// is built before the game is constructed over them.
GameFixture::GameFixture(std::uint64_t seed, Source source)
    : random(seed),
      game(canvas, desktop, dialogs, sounds,
           source == Source::Scripted ? static_cast<RandomSource&>(script) : random) {}

void GameFixture::newGame(const std::string& name) {
  desktop.answer(name);
  game.menu.newGame.activate();
}

// Pushing nextSlot past the stage total, for example to 21 for 20 words, leaves nothing for the
// producer, so the drop tick fired last finds every word gone and ends the stage.
void GameFixture::clearStage(std::uint16_t hits, std::uint16_t escapes) {
  for (int index = state.firstLive; index < state.nextSlot; ++index) state.slot(index).kind = kGone;
  state.nextSlot = static_cast<std::uint16_t>(state.stageTotal + 1);
  state.firstLive = state.nextSlot;
  state.hits = hits;
  state.escapes = escapes;
  game.dropTimer.fire();
}

// initWord draws from random even in a scripted fixture, so placing a word never takes a queued
// draw; x and y are set afterwards, over whatever initWord chose.
int GameFixture::place(const std::string& text, std::uint8_t kind, double x, double y,
                       double speed) {
  const int index = state.nextSlot++;
  DropWord& word = state.slot(index);
  initWord(word, 0, 0, text, speed, kind, random);
  word.x = x;
  word.y = y;
  return index;
}

void GameFixture::type(const std::string& keys) {
  for (const char32_t key : charactersOf(keys)) game.keyTyped(key, 0);
}

void ScriptedGameFixture::queue(const Draws& draws) {
  for (const Draw& draw : draws) {
    if (draw.n == 0) {
      script.queueReal(draw.real);
    } else {
      script.queueBelow(draw.n, draw.value);
    }
  }
}

void ScriptedGameFixture::queueListWord(std::uint32_t index, double capital) {
  script.queueBelow(static_cast<std::uint32_t>(state.words.size()), index).queueReal(capital);
}

// Start-up runs only while the current stage is still 0; later calls only write the table, apply
// the stage choice and start a new game, which reads the table again.
void ScriptedGameFixture::startStage(std::array<std::uint16_t, 8> row, int stageCount,
                                     int startChoice) {
  if (state.playing) game.menu.closeGame.activate();
  dir.write("Stage.dat", stageFile(StageRows(static_cast<std::size_t>(stageCount), row)));
  if (state.currentStage == 0) startUp();  // start-up has not run: it sets stage 1
  game.stageSelection.select(startChoice);
  game.flow.applySelectedStage();
  newGame();
}

// Values go out little-endian, two bytes each: the row count, then each row's eight values, so one
// row makes 2 + 16 = 18 bytes.
std::string stageFile(const StageRows& rows) {
  std::string bytes;
  const auto put = [&bytes](std::uint16_t v) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
  };
  put(static_cast<std::uint16_t>(rows.size()));
  for (const auto& row : rows) {
    for (std::uint16_t v : row) put(v);
  }
  return bytes;
}

}  // namespace corvane::testing
