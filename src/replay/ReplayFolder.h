#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replay/Replay.h"

namespace corvane {

// One replay file of the folder, as a list shows it.
struct ReplaySummary {
  std::filesystem::path file;
  std::string playerName;  // the game's code page
  std::int64_t startedAt = 0;
  std::uint16_t finalStage = 0;
  std::uint32_t finalScore = 0;
  std::int64_t lengthMs = 0;
  std::uint16_t startStage = 1;
  bool practice = false;
};

inline constexpr const char* kReplayExtension = ".corvane-replay";
// What the folder keeps: the latest games, and each player's best.
inline constexpr std::size_t kKeptLatest = 50;
inline constexpr std::size_t kKeptBestPerPlayer = 10;

// The file name of a replay: its local start time, player and score, as in
// "2026-12-17 10-04 Ann 2916.corvane-replay".
std::string replayFileName(const Replay& replay);
// Writes the replay into the folder, made when missing, beside any replay
// of the same name; the file, or an empty path when it could not be written.
std::filesystem::path saveReplay(const std::filesystem::path& folder, const Replay& replay);
// Every replay of the folder that can be read, the latest first.
std::vector<ReplaySummary> listReplays(const std::filesystem::path& folder);
// The player's highest-scoring normal game of the folder that started at
// stage 1, the earlier of two equal ones; nothing when there is none.
std::optional<Replay> bestReplay(const std::filesystem::path& folder, const std::string& playerName);
// Removes every replay that is neither among the latest kept nor among its
// player's best normal games kept.
void pruneReplays(const std::filesystem::path& folder, std::size_t latest = kKeptLatest,
                  std::size_t bestPerPlayer = kKeptBestPerPlayer);

}  // namespace corvane
