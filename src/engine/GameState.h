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
// game. A stage's words take slots 1 to StageTotal in the order they were
// placed; slots below FirstLive are gone; the stage is over when FirstLive
// passes StageTotal.
struct GameState {
  static constexpr int kSlotCount = 2000;
  // A stage start empties this many slots; no stage may place more words.
  static constexpr int kStageSlots = 1500;

  TDropWord& slot(int index) { return Slots[static_cast<std::size_t>(index)]; }
  // No word is being typed any more.
  void releaseTarget() {
    Target = 0;
    TypedCount = 0;
    TargetPriority = 0;
  }
  const TDropWord& slot(int index) const { return Slots[static_cast<std::size_t>(index)]; }

  std::array<TDropWord, kSlotCount + 1> Slots{};  // slot 0 unused: index 0 means none
  std::uint16_t FirstLive = 0;
  std::uint16_t NextSlot = 0;
  std::uint16_t StageTotal = 0;
  std::uint16_t Target = 0;
  std::uint8_t TypedCount = 0;
  std::uint8_t TargetPriority = 0;
  std::uint16_t Hits = 0;
  std::uint16_t Escapes = 0;
  std::uint32_t Score = 0;
  std::string PlayerName;
  std::uint16_t CurrentStage = 0;
  bool AimedMode = false;
  std::uint8_t AimedLeft = 0;
  // Set while a game runs, from the name prompt to game over.
  bool Playing = false;

  TGround Ground;
  StageTable Stages;
  TWordList WordList;
  ScoreTable Scores;
  // This run's results that are not yet in score.dat, oldest first.
  std::vector<TScoreList> unsavedResults;
};

}  // namespace corvane
