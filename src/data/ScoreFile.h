#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/ScoreTable.h"
#include "toolkit/LockedFile.h"

namespace corvane {

// What reading the score file found.
struct ScoreFileReading {
  // The file exists but could not be read; the table was left as it was.
  std::optional<FileProblem> problem;
  // "'<line>' is not a valid integer value" for the first line that should
  // have been a number; the entries around it were read.
  std::optional<std::string> badLine;
};

// Replaces the table with the file's entries as they are now. A missing
// file is an empty table.
ScoreFileReading readScoreFile(const std::filesystem::path& path, ScoreTable& table);

// Enters the results in the table that the file holds now and writes that
// table back, all under the file's lock, so results another game saved
// meanwhile stay, and an entry another game pushed off the table stays off.
// On success, written is the table as written. A file that cannot be read
// is not written.
std::optional<FileProblem> mergeIntoScoreFile(const std::filesystem::path& path,
                                              const std::vector<ScoreEntry>& results, ScoreTable& written);

}  // namespace corvane
