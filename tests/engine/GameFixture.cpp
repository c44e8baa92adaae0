#include "GameFixture.h"

#include <unistd.h>

#include <fstream>

namespace corvane::testing {

namespace fs = std::filesystem;

ScopedWorkDir::ScopedWorkDir() : previous_(fs::current_path()) {
  static int made = 0;
  path_ = fs::temp_directory_path() /
          ("corvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  fs::remove_all(path_);
  fs::create_directories(path_);
  fs::current_path(path_);
}

ScopedWorkDir::~ScopedWorkDir() {
  fs::current_path(previous_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void ScopedWorkDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

GameFixture::GameFixture(std::uint64_t seed, Source source)
    : random(seed),
      game(canvas, desktop, dialogs,
           source == Source::Scripted ? static_cast<RandomSource&>(script) : random) {}

void GameFixture::newGame(const std::string& name) {
  desktop.answer(name);
  game.menu.NewGame1.activate();
}

void GameFixture::clearStage(std::uint16_t hits, std::uint16_t escapes) {
  for (int index = state.FirstLive; index < state.NextSlot; ++index) state.slot(index).Kind = kGone;
  state.NextSlot = static_cast<std::uint16_t>(state.StageTotal + 1);
  state.FirstLive = state.NextSlot;
  state.Hits = hits;
  state.Escapes = escapes;
  game.tmDrop.fire();
}

int GameFixture::place(const std::string& text, std::uint8_t kind, double x, double y,
                       double speed) {
  const int index = state.NextSlot++;
  TDropWord& word = state.slot(index);
  InitDropWord(word, 0, 0, text, speed, kind, random);
  word.X = x;
  word.Y = y;
  return index;
}

void GameFixture::type(const std::string& keys) {
  for (char key : keys) game.FormKeyPress(key);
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
  script.queueBelow(static_cast<std::uint32_t>(state.WordList.size()), index).queueReal(capital);
}

void ScriptedGameFixture::startStage(std::array<std::uint16_t, 8> row, int stageCount,
                                     int startChoice) {
  if (state.Playing) game.menu.Quit1.activate();
  dir.write("Stage.dat", stageFile(StageRows(static_cast<std::size_t>(stageCount), row)));
  if (state.CurrentStage == 0) create();  // FormCreate has not run: it sets stage 1
  game.stageSelection.select(startChoice);
  game.SelectStageOk();
  newGame();
}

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
