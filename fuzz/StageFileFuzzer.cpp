// Whatever the bytes of "Stage.dat", the reader must leave 1 to 50 stages, each
// of which can be played, or the whole built-in table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/StageTable.h"

namespace {

bool isPlayable(const corvane::TStageInfo& row) {
  const unsigned words = unsigned{row.FallerCount} + row.GliderCount + row.DropperCount;
  return row.ProduceInterval > 0 && words <= 0xFFFF;
}

bool isBuiltIn(const corvane::StageTable& table) {
  if (table.StageCount != corvane::StageTable::kMaxStages) return false;
  for (int stage = 1; stage <= table.StageCount; ++stage) {
    if (!(table[stage] == corvane::BuiltInStage(stage))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  corvane::StageTable table;
  const bool accepted = corvane::ReadStageFile(bytes, table);

  if (table.StageCount < 1 || table.StageCount > corvane::StageTable::kMaxStages) std::abort();
  for (int stage = 1; stage <= table.StageCount; ++stage) {
    if (!isPlayable(table[stage])) std::abort();
  }
  if (!accepted && !isBuiltIn(table)) std::abort();
  return 0;
}
