// Whatever the bytes of "Stage.dat", the reader must leave 1 to 50 stages, each
// of which can be played, or the whole built-in table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/StageTable.h"

namespace {

bool isPlayable(const corvane::StageRow& row) {
  const unsigned words = unsigned{row.fallerCount} + row.gliderCount + row.dropperCount;
  return row.produceInterval > 0 && words <= 0xFFFF;
}

bool isBuiltIn(const corvane::StageTable& table) {
  if (table.stageCount != corvane::StageTable::kMaxStages) return false;
  for (int stage = 1; stage <= table.stageCount; ++stage) {
    if (!(table[stage] == corvane::builtInStage(stage))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  corvane::StageTable table;
  const bool accepted = corvane::readStageFile(bytes, table);

  if (table.stageCount < 1 || table.stageCount > corvane::StageTable::kMaxStages) std::abort();
  for (int stage = 1; stage <= table.stageCount; ++stage) {
    if (!isPlayable(table[stage])) std::abort();
  }
  if (!accepted && !isBuiltIn(table)) std::abort();
  return 0;
}
