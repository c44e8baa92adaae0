#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace corvane {

// One stage's row: how many words of each group it produces, how fast they
// move and how often a new word comes. While the stage runs, the counts are
// its remaining quotas.
struct TStageInfo {
  std::uint16_t FallerCount = 0;
  double FallerSpeed = 0.0;
  std::uint16_t GliderCount = 0;
  double GliderSpeed = 0.0;
  std::uint16_t DropperCount = 0;
  double DropperSpeed = 0.0;
  std::uint16_t SpecialCount = 0;
  std::uint16_t ProduceInterval = 0;

  bool operator==(const TStageInfo&) const = default;
};

// The stage table: rows 1 to StageCount are the stages of a game.
struct StageTable {
  static constexpr int kMaxStages = 50;

  TStageInfo& operator[](int stage) { return rows[static_cast<std::size_t>(stage)]; }
  const TStageInfo& operator[](int stage) const { return rows[static_cast<std::size_t>(stage)]; }

  std::array<TStageInfo, kMaxStages + 1> rows{};  // row 0 unused
  std::uint16_t StageCount = 0;
};

// The row of stage s (1 to 50) of the built-in table.
TStageInfo BuiltInStage(int stage);
// StageCount 50 and every row from the built-in formulas.
void FillBuiltInStages(StageTable& table);

// Fills the table from a stage file's bytes. False when the file cannot be
// used as it stands (the caller reports "Error at LoadStageInformation!");
// the table is then the built-in one. Whatever the bytes, StageCount ends
// between 1 and 50 and every row up to it can be played.
bool ReadStageFile(std::string_view bytes, StageTable& table);

// Reads the stage file at path, or builds the built-in table, silently, when
// it cannot be opened. False as for ReadStageFile.
bool LoadStageTable(const std::filesystem::path& path, StageTable& table);

}  // namespace corvane
