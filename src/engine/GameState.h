#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/StageTable.h"
#include "data/WordList.h"
#include "field/DropWord.h"
#include "field/Ground.h"

namespace corvane {

// Everything a running game remembers, in one plain object, so a test can
// make a fresh game. A stage's words take slots 1 to stageTotal in the order
// they were placed; slots below firstLive are gone; the stage is over when
// firstLive passes stageTotal.
struct GameState {
  static constexpr int kSlotCount = 2000;
  // A stage start empties this many slots; no stage may place more words.
  static constexpr int kStageSlots = 1500;

  DropWord& slot(int index) { return slots[static_cast<std::size_t>(index)]; }
  const DropWord& slot(int index) const { return slots[static_cast<std::size_t>(index)]; }
  // The running stage's row: while the stage runs, its counts are the
  // quotas it has left.
  StageRow& currentRow() { return stages[currentStage]; }
  const StageRow& currentRow() const { return stages[currentStage]; }
  // No word is being typed any more.
  void releaseTarget() {
    target = 0;
    typedCount = 0;
    targetPriority = 0;
  }

  std::array<DropWord, kSlotCount + 1> slots{};  // slot 0 unused: index 0 means none
  std::uint16_t firstLive = 0;
  std::uint16_t nextSlot = 0;
  std::uint16_t stageTotal = 0;
  // The word being typed, how much of it is typed, and its lock priority.
  std::uint16_t target = 0;
  std::uint8_t typedCount = 0;
  std::uint8_t targetPriority = 0;
  std::uint16_t hits = 0;
  std::uint16_t escapes = 0;
  std::uint32_t score = 0;
  std::string playerName;
  std::uint16_t currentStage = 0;
  // A run of fallers aimed at the last standing ground cells, and how many
  // of its words are still to come.
  bool aimedMode = false;
  std::uint8_t aimedLeft = 0;
  // Set while a game runs, from the name prompt to game over.
  bool playing = false;

  Ground ground;
  StageTable stages;
  WordList words;
};

}  // namespace corvane
