#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/ScoreTable.h"

namespace corvane {

class Desktop;

// The high-score table as score.dat holds it, and this run's results that
// are not in the file yet, oldest first. A table the game cannot read is
// told of and never written over; a save that fails keeps the results to
// save later. It touches score.dat and tells the desktop of read failures.
class HighScores {
 public:
  explicit HighScores(Desktop& desktop) : desktop_(desktop) {}

  // Reads score.dat, taking its full path now, so messages can say where it
  // is even once its folder is gone.
  void load();
  // Another game may have saved since: the table becomes the file as it is
  // now, with this run's unsaved results in it.
  void refresh();
  // Enters a result in the table and saves it at once; the message for the
  // player when the save failed.
  std::optional<std::string> enter(const ScoreEntry& result);
  // Saves the unsaved results; the message for the player when that failed.
  std::optional<std::string> save();
  // A game played again from its record enters nothing: its result was
  // entered when it was played.
  void stopEntering() { entering_ = false; }

  const ScoreTable& table() const { return table_; }

 private:
  Desktop& desktop_;
  std::filesystem::path file_;
  ScoreTable table_;
  std::vector<ScoreEntry> unsaved_;
  bool entering_ = true;
};

}  // namespace corvane
