/*
 * Names, saves, lists, picks and prunes the replay files of one folder. saveReplay names a file
 * after the game's local start time, player and score, and adds " (n)" when that name is taken.
 * listReplays fully reads every file with the replay extension, skips the ones that cannot be
 * read, and sorts the rest latest first. bestReplay and pruneReplays both work from that list.
 * Filesystem errors go into an error_code and are not reported, so a missing folder simply lists
 * as empty.
 */
#include "replay/ReplayFolder.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <set>
#include <system_error>

#include "replay/ReplayFile.h"
#include "replay/WordListText.h"

namespace corvane {

namespace {

// A name may hold characters no file name can.
std::string fileNamePart(const std::string& name) {
  // Only these bytes are replaced, and bytes from 0x80 up are kept as they are; for example "A/B"
  // becomes "A_B".
  std::string part = name;
  for (char& c : part) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
        c == '>' || c == '|') {
      c = '_';
    }
  }
  // An empty name becomes "_", and ".x" becomes "_.x".
  if (part.empty() || part.front() == '.') part.insert(part.begin(), '_');
  return part;
}

std::string localTime(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  // The hour and minute are split by '-', since ':' is one of the characters refused in a file
  // name part; one o'clock past noon gives "13-04".
  std::strftime(text, sizeof text, "%Y-%m-%d %H-%M", &local);
  return text;
}

// saveReplay also uses this stem for its numbered copies, so a copy differs from the first file
// only by " (n)".
std::string stem(const Replay& replay) {
  return localTime(replay.startedAt) + " " + fileNamePart(replay.playerName) + " " +
         std::to_string(replay.finalScore);
}

}  // namespace

std::string replayFileName(const Replay& replay) { return stem(replay) + kReplayExtension; }

// A replay holds the player's name and every key, like the history: a
// folder the game makes is the player's alone (one they made stays theirs
// to set).
std::filesystem::path saveReplay(const std::filesystem::path& folder, const Replay& replay) {
  std::error_code error;
  // create_directories is true only when it made the folder, so only a folder made here loses
  // every permission but the owner's.
  if (std::filesystem::create_directories(folder, error)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  }
  std::filesystem::path file = folder / replayFileName(replay);
  // Tries " (2)", " (3)" and so on, up to " (999)". An error from exists counts as "not there" and
  // ends the search.
  for (int copy = 2; std::filesystem::exists(file, error) && copy < 1000; ++copy) {
    file = folder / (stem(replay) + " (" + std::to_string(copy) + ")" + kReplayExtension);
  }
  // An empty path is the sign of failure; writeReplayFile reports any error left over from making
  // the folder.
  return writeReplayFile(file, replay) ? file : std::filesystem::path();
}

std::vector<ReplaySummary> listReplays(const std::filesystem::path& folder) {
  std::vector<ReplaySummary> summaries;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // A folder that happens to carry the extension is skipped.
    if (entry.path().extension() != kReplayExtension || !entry.is_regular_file(error)) continue;
    // Each listing decodes every replay in full, and a damaged file is left out without a word.
    const ReplayReading reading = readReplayFile(entry.path());
    if (!reading.replay) continue;
    const Replay& replay = *reading.replay;
    summaries.push_back({entry.path(), replay.playerName, replay.startedAt, replay.finalStage, replay.finalScore,
                         replay.lengthMs(), replay.startStage, replay.practice.has_value()});
  }
  // Equal start times fall back to the path, newest name first, so the order never depends on the
  // directory's order.
  std::sort(summaries.begin(), summaries.end(), [](const ReplaySummary& a, const ReplaySummary& b) {
    return a.startedAt != b.startedAt ? a.startedAt > b.startedAt : a.file > b.file;
  });
  return summaries;
}

// best points into summaries, which lives until this function returns.
std::optional<Replay> bestReplay(const std::filesystem::path& folder, const std::string& playerName) {
  const ReplaySummary* best = nullptr;
  const std::vector<ReplaySummary> summaries = listReplays(folder);
  for (const ReplaySummary& summary : summaries) {
    // Only normal games of this exact name that started at stage 1 take part.
    if (summary.playerName != playerName || summary.startStage != 1 || summary.practice) continue;
    if (!best || summary.finalScore > best->finalScore ||
        (summary.finalScore == best->finalScore && summary.startedAt < best->startedAt)) {
      best = &summary;
    }
  }
  if (!best) return std::nullopt;
  // The file is read again; this gives nothing if it changed or went away since the listing.
  return readReplayFile(best->file).replay;
}

void pruneReplays(const std::filesystem::path& folder, std::size_t latest, std::size_t bestPerPlayer) {
  const std::vector<ReplaySummary> summaries = listReplays(folder);
  std::set<std::filesystem::path> kept;
  // listReplays sorts latest first, so these are the latest games.
  for (std::size_t i = 0; i < std::min(latest, summaries.size()); ++i) kept.insert(summaries[i].file);
  std::map<std::string, std::vector<const ReplaySummary*>> byPlayer;
  // A practice scores on words chosen for the player's weak keys: like the
  // score list, the best games are normal ones.
  for (const ReplaySummary& summary : summaries) {
    // Practices can still be kept among the latest, but never as a best game.
    if (!summary.practice) byPlayer[summary.playerName].push_back(&summary);
  }
  for (auto& [player, games] : byPlayer) {
    // The better of two equal scores is the earlier one, as in the score list.
    std::stable_sort(games.begin(), games.end(), [](const ReplaySummary* a, const ReplaySummary* b) {
      return a->finalScore != b->finalScore ? a->finalScore > b->finalScore : a->startedAt < b->startedAt;
    });
    // For example, with latest 50 and bestPerPlayer 10, a player's top ten stay even when all are
    // older than the latest fifty. kept is a set, so a file that is both latest and best counts
    // once.
    for (std::size_t i = 0; i < std::min(bestPerPlayer, games.size()); ++i) kept.insert(games[i]->file);
  }
  std::error_code error;
  for (const ReplaySummary& summary : summaries) {
    // Every file not kept is removed, and a failed removal is ignored.
    if (!kept.contains(summary.file)) std::filesystem::remove(summary.file, error);
  }
}

}  // namespace corvane
