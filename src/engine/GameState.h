#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ScoreTable.h"
#include "data/StageTable.h"
#include "data/WordList.h"
#include "field/DropWord.h"
#include "field/Ground.h"

namespace corvane {

// Everything a game remembers, in one object, so a test can make a fresh
// game. A stage's words take slots 1 to stageTotal in the order they were
// placed; slots below firstLive are gone; the stage is over when firstLive
// passes stageTotal.
struct GameState {
  static constexpr int kSlotCount = 2000;
  // A stage start empties this many slots; no stage may place more words.
  static constexpr int kStageSlots = 1500;

  DropWord& slot(int index) { return slots[static_cast<std::size_t>(index)]; }
  // No word is being typed any more.
  void releaseTarget() {
    target = 0;
    typedCount = 0;
    targetPriority = 0;
  }
  const DropWord& slot(int index) const { return slots[static_cast<std::size_t>(index)]; }

  std::array<DropWord, kSlotCount + 1> slots{};  // slot 0 unused: index 0 means none
  std::uint16_t firstLive = 0;
  std::uint16_t nextSlot = 0;
  std::uint16_t stageTotal = 0;
  std::uint16_t target = 0;
  std::uint8_t typedCount = 0;
  std::uint8_t targetPriority = 0;
  std::uint16_t hits = 0;
  std::uint16_t escapes = 0;
  std::uint32_t score = 0;
  std::string playerName;
  std::uint16_t currentStage = 0;
  bool aimedMode = false;
  std::uint8_t aimedLeft = 0;
  // Set while a game runs, from the name prompt to game over.
  bool playing = false;

  Ground ground;
  StageTable stages;
  WordList words;
  ScoreTable scores;
  // This run's results that are not yet in score.dat, oldest first.
  std::vector<ScoreEntry> unsavedResults;
};

}  // namespace corvane
