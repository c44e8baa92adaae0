#include "engine/scores/HighScores.h"

#include "data/ScoreFile.h"
#include "toolkit/Desktop.h"

namespace corvane {

namespace {

constexpr const char* kScoreFile = "score.dat";

// The file's full path, or its bare name where the current folder is gone.
std::filesystem::path fullPath(const char* name) {
  std::error_code noFolder;
  const std::filesystem::path full = std::filesystem::absolute(name, noFolder);
  return noFolder ? std::filesystem::path(name) : full;
}

std::string cannotCreate(const FileProblem& problem) {
  return std::string("Cannot create file ") + kScoreFile + "\r" + problem.path + "\r" + problem.reason;
}

std::string cannotRead(const FileProblem& problem) {
  return std::string("Cannot read file ") + kScoreFile + "\r" + problem.path + "\r" + problem.reason +
         "\rThe game will not write over it.";
}

// Tells the player what went wrong reading the file; false when the table
// could not be read at all.
bool tellReadProblems(const ScoreFileReading& reading, Desktop& desktop) {
  if (reading.problem) {
    desktop.showError(cannotRead(*reading.problem));
    return false;
  }
  if (reading.badLine) desktop.showError(*reading.badLine);
  return true;
}

}  // namespace

// A file that exists but cannot be read is never written over: saving
// refuses until it reads again.
void HighScores::load() {
  file_ = fullPath(kScoreFile);
  tellReadProblems(readScoreFile(file_, table_), desktop_);
}

void HighScores::refresh() {
  ScoreTable current;
  if (!tellReadProblems(readScoreFile(file_, current), desktop_)) return;
  for (const ScoreEntry& result : unsaved_) insertScore(current, result.name, result.stage, result.score);
  table_ = current;
}

std::optional<std::string> HighScores::enter(const ScoreEntry& result) {
  if (!entering_) return std::nullopt;
  insertScore(table_, result.name, result.stage, result.score);
  unsaved_.push_back(result);
  return save();
}

std::optional<std::string> HighScores::save() {
  if (unsaved_.empty()) return std::nullopt;
  try {
    ScoreTable written;
    if (auto problem = mergeIntoScoreFile(file_, unsaved_, written)) return cannotCreate(*problem);
    table_ = written;
    unsaved_.clear();
    return std::nullopt;
  } catch (const std::exception& error) {
    return cannotCreate({file_.string(), error.what()});
  }
}

}  // namespace corvane
