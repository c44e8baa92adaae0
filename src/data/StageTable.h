#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace corvane {

// One stage's row: how many words of each group it produces, how fast they
// move and how often a new word comes. While the stage runs, the counts are
// its remaining quotas.
struct StageRow {
  std::uint16_t fallerCount = 0;
  double fallerSpeed = 0.0;
  std::uint16_t gliderCount = 0;
  double gliderSpeed = 0.0;
  std::uint16_t dropperCount = 0;
  double dropperSpeed = 0.0;
  std::uint16_t specialCount = 0;
  std::uint16_t produceInterval = 0;

  bool operator==(const StageRow&) const = default;
};

// The stage table: rows 1 to stageCount are the stages of a game.
struct StageTable {
  static constexpr int kMaxStages = 50;

  StageRow& operator[](int stage) { return rows[static_cast<std::size_t>(stage)]; }
  const StageRow& operator[](int stage) const { return rows[static_cast<std::size_t>(stage)]; }

  std::array<StageRow, kMaxStages + 1> rows{};  // row 0 unused
  std::uint16_t stageCount = 0;
};

// The row of stage s (1 to 50) of the built-in table.
StageRow builtInStage(int stage);
// stageCount 50 and every row from the built-in formulas.
void fillBuiltInStages(StageTable& table);

// Fills the table from a stage file's bytes. False when the file cannot be
// used as it stands (the caller reports "Error at LoadStageInformation!");
// the table is then the built-in one. Whatever the bytes, stageCount ends
// between 1 and 50 and every row up to it can be played.
bool readStageFile(std::string_view bytes, StageTable& table);

// Reads the stage file at path, or builds the built-in table, silently, when
// it cannot be opened. False as for readStageFile.
bool loadStageTable(const std::filesystem::path& path, StageTable& table);

}  // namespace corvane
