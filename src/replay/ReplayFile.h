#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "replay/Replay.h"

namespace corvane {

// The replay file's format, version 2, as docs/replay-format.md describes
// it: a header with the start and the result, the stage table and the word
// list in use, what a practice trained, the events compressed, and a CRC-32
// of it all. Version 1, written before practices were recorded, is read as
// a normal game.
inline constexpr std::uint16_t kReplayVersion = 2;
inline constexpr std::uint16_t kReplayVersionWithoutPractice = 1;
inline constexpr std::string_view kReplayMagic{"CORVANE\x1A", 8};
// No replay of a real game comes near this; a larger file is refused unread.
inline constexpr std::size_t kLargestReplayFile = 32 * 1024 * 1024;

std::string replayBytes(const Replay& replay);

// A replay read from a file, or why it cannot be used.
struct ReplayReading {
  std::optional<Replay> replay;
  std::string problem;
};

// Reads a replay file's bytes, which may be truncated, damaged, of another
// version or made to harm: every length is checked against what is left,
// and nothing is allocated beyond what the file's own size allows.
ReplayReading readReplay(std::string_view bytes);
// Reads the file at path, refusing one larger than kLargestReplayFile.
ReplayReading readReplayFile(const std::filesystem::path& path);
// Writes the file at once and whole: false when it could not be written.
bool writeReplayFile(const std::filesystem::path& path, const Replay& replay);

}  // namespace corvane
