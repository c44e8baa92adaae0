// Whatever the bytes of "score.dat", the table must hold at most 20 entries,
// and saving what was read must read back as the same table without a
// message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/ScoreTable.h"

namespace {

bool sameEntries(const corvane::ScoreTable& a, const corvane::ScoreTable& b) {
  if (a.count != b.count) return false;
  for (int entry = 1; entry <= a.count; ++entry) {
    if (!(a[entry] == b[entry])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  corvane::ScoreTable read;
  corvane::readScoreLines(corvane::scoreFileLines(bytes), read);
  if (read.count > corvane::ScoreTable::kMaxEntries) std::abort();

  corvane::ScoreTable readBack;
  if (corvane::readScoreLines(corvane::scoreFileLines(corvane::scoreFileText(read)), readBack)) std::abort();
  if (!sameEntries(read, readBack)) std::abort();
  return 0;
}
