/*
 * Reads and merges the score file under its lock, turning its bytes into lines with scoreFileLines
 * and the lines into a table with readScoreLines.
 */
#include "data/ScoreFile.h"

#include "toolkit/text/TextLines.h"

namespace corvane {

ScoreFileReading readScoreFile(const std::filesystem::path& path, ScoreTable& table) {
  LockedFile file;
  std::string bytes;
  if (auto problem = file.openToRead(path)) return {problem, std::nullopt};
  // A file that was not opened leaves the bytes empty, so the table ends with no entries.
  if (file.isOpen()) {
    if (auto problem = file.read(bytes)) return {problem, std::nullopt};
  }
  return {std::nullopt, readScoreLines(scoreFileLines(bytes), table)};
}

std::optional<FileProblem> mergeIntoScoreFile(const std::filesystem::path& path,
                                              const std::vector<ScoreEntry>& results, ScoreTable& written) {
  LockedFile file;
  if (auto problem = file.openToChange(path)) return problem;
  std::string bytes;
  if (auto problem = file.read(bytes)) return problem;
  ScoreTable table;
  // Bad number lines are read as 0, and their message is dropped here.
  readScoreLines(scoreFileLines(bytes), table);
  for (const ScoreEntry& result : results) insertScore(table, result.name, result.stage, result.score);
  if (auto problem = file.replace(scoreFileText(table))) return problem;
  // The table is handed back only once the file was replaced.
  written = table;
  return std::nullopt;
}

}  // namespace corvane
