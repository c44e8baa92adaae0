#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/typing/KeyStatistics.h"
#include "engine/typing/TypingStatistics.h"
#include "practice/MissedWords.h"

namespace corvane {

// How a game came to its end.
enum class GameEnding { GroundLost, Closed, Won };

// A finished game as the history keeps it: who played, when, where it
// started and ended, where its words came from, and its stage and key
// figures. Texts are UTF-8; times are milliseconds since 1970 in UTC.
struct GameRecord {
  std::string playerName;
  std::int64_t startedAtMs = 0;
  std::int64_t endedAtMs = 0;
  std::uint16_t startStage = 0;
  // The last stage played.
  std::uint16_t stageReached = 0;
  std::uint32_t score = 0;
  GameEnding ending = GameEnding::GroundLost;
  // The word list's name ("01.txt", "built-in words") or "random strings".
  std::string wordSource;
  // The level of random strings; empty for list words.
  std::string level;
  // A practice game: its words were chosen to train weak characters, so
  // its score stays out of the high-score table.
  bool practice = false;
  // The characters the practice trained, as the player was told; empty
  // for a normal game and for a practice that trained none.
  std::u32string trainedCharacters;
  std::vector<StageStatistics> stages;
  std::map<char32_t, KeyCounts> keys;
  // The words shown, typed right or missed, by their text as shown.
  WordOutcomes words;
};

}  // namespace corvane
