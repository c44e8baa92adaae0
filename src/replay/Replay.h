#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/WordList.h"
#include "engine/GameRecorder.h"
#include "engine/GameSettings.h"
#include "practice/PracticeStart.h"

namespace corvane {

// One event of a recorded game. Times are milliseconds since the game
// started; the character is a Unicode code point, for keys only.
struct ReplayEvent {
  GameEvent event = GameEvent::DropTick;
  std::int64_t atMs = 0;
  char32_t character = 0;

  bool operator==(const ReplayEvent&) const = default;
};

// A whole recorded game: what it started from, everything that happened in
// it, and how it ended. Texts are UTF-8.
struct Replay {
  std::uint64_t seed = 0;
  // Seconds since 1970 (UTC) when the game started.
  std::int64_t startedAt = 0;
  GameSettings settings;
  std::uint16_t startStage = 1;
  std::uint16_t finalStage = 0;
  std::uint32_t finalScore = 0;
  std::string playerName;
  // The bytes of the Stage.dat the game was played with; nothing for the
  // built-in table.
  std::optional<std::string> stageFile;
  // The word list in use; empty when it was the built-in one.
  WordList words;
  bool builtInWords = true;
  // What a practice game trained and brought back: its words came from
  // the player's history, which is not the same by the time it is watched.
  // Nothing for a normal game.
  std::optional<PracticeStart> practice;
  std::vector<ReplayEvent> events;

  // How long the game lasted, from its start to its last event.
  std::int64_t lengthMs() const { return events.empty() ? 0 : events.back().atMs; }
  bool operator==(const Replay&) const = default;
};

}  // namespace corvane
