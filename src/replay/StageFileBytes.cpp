/*
 * Encodes a stage table that is not the built-in one as little-endian 16-bit values. The stage
 * count comes first, then eight values per stage, so n stages take 2 + 16n bytes. The built-in
 * table gives nothing, and the player then rebuilds it.
 */
#include "replay/StageFileBytes.h"

#include <cmath>
#include <cstdint>

namespace corvane {

namespace {

bool isBuiltIn(const StageTable& stages) {
  // A table is built-in only if it has the full count and every row equals the built-in row.
  if (stages.stageCount != StageTable::kMaxStages) return false;
  for (int stage = 1; stage <= stages.stageCount; ++stage) {
    if (!(stages[stage] == builtInStage(stage))) return false;
  }
  return true;
}

void put(std::string& bytes, std::uint16_t value) {
  // Little-endian: 0x1234 is written as 0x34 and then 0x12.
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8);
}

// A table read from Stage.dat holds hundredths, so this is exact.
void putSpeed(std::string& bytes, double speed) { put(bytes, static_cast<std::uint16_t>(std::lround(speed * 100.0))); }

}  // namespace

std::optional<std::string> stageFileBytes(const StageTable& stages) {
  if (isBuiltIn(stages)) return std::nullopt;
  std::string bytes;
  put(bytes, stages.stageCount);
  for (int stage = 1; stage <= stages.stageCount; ++stage) {
    const StageRow& row = stages[stage];
    put(bytes, row.fallerCount);
    // Speeds are stored in hundredths: 1.25 becomes 125.
    putSpeed(bytes, row.fallerSpeed);
    put(bytes, row.gliderCount);
    putSpeed(bytes, row.gliderSpeed);
    put(bytes, row.dropperCount);
    putSpeed(bytes, row.dropperSpeed);
    put(bytes, row.specialCount);
    put(bytes, row.produceInterval);
  }
  return bytes;
}

}  // namespace corvane
