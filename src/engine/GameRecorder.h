#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/StageTable.h"
#include "data/WordList.h"
#include "engine/GameSettings.h"
#include "practice/PracticeStart.h"

namespace corvane {

// Everything that changes a running game, besides its start.
enum class GameEvent : std::uint8_t { ProduceTick = 1, DropTick = 2, Key = 3, Pause = 4, Resume = 5, CloseGame = 6 };

// What a game starts from: with the same start and the same events in the
// same order, the game plays out the same.
struct GameStart {
  std::uint64_t seed = 0;
  GameSettings settings;
  std::uint16_t stage = 0;
  const std::string& playerName;
  const StageTable& stages;
  const WordList& words;
  // A practice's focus and returning words; nothing for a normal game.
  std::optional<PracticeStart> practice;
};

// Hears of a game from its start to its end, to keep it for watching and
// checking later. The game tells it of every event before handling it.
class GameRecorder {
 public:
  virtual ~GameRecorder() = default;

  virtual void gameStarted(const GameStart& start) = 0;
  // A tick, a pause or Close game, at the time the recorder's clock tells.
  virtual void happened(GameEvent event) = 0;
  // A typed character that reaches the running game, at atMs on the same
  // steady clock as the recorder's.
  virtual void typed(char32_t character, std::int64_t atMs) = 0;
  virtual void gameEnded(std::uint16_t stage, std::uint32_t score) = 0;
};

}  // namespace corvane
