// Whatever the bytes of a replay file, the reader gives a replay or a
// problem, never both and never neither, within its bounds; a replay it
// gives is written and read back unchanged. Each input is also read with
// its CRC-32 made good, so that the fuzzer gets past the checksum into the
// header, the stage table, the word list and the events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "replay/coding/ByteWriter.h"
#include "replay/coding/Compression.h"
#include "replay/ReplayFile.h"

namespace {

void check(std::string_view bytes) {
  const corvane::ReplayReading reading = corvane::readReplay(bytes);
  if (reading.replay.has_value() == !reading.problem.empty()) std::abort();
  if (!reading.replay) return;
  const corvane::ReplayReading again = corvane::readReplay(corvane::replayBytes(*reading.replay));
  if (!again.replay || !(*again.replay == *reading.replay)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check(bytes);
  corvane::ByteWriter withCrc;
  withCrc.bytes(bytes);
  withCrc.u32(corvane::crc32Of(bytes));
  check(withCrc.data());
  return 0;
}
