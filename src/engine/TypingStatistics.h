#pragma once

#include <cstdint>
#include <vector>

namespace corvane {

// How one stage went: counters only, everything else is derived.
struct StageStatistics {
  std::uint16_t stage = 0;
  std::uint32_t wordsTyped = 0;
  std::uint32_t wordsMissed = 0;
  std::uint32_t correctKeys = 0;
  std::uint32_t keys = 0;
  std::uint32_t playedMs = 0;

  // Typing speed in the usual measure: five correct keys make a word.
  double wordsPerMinute() const;
  // Correct keys over all keys, 0 to 1; 1 before the first key.
  double accuracy() const;
};

// The statistics of the last game, or of the one running, stage by stage.
// Nothing of it is kept between runs.
class TypingStatistics {
 public:
  void startGame() { stages_.clear(); }
  void startStage(std::uint16_t stage);
  void key(bool correct);
  void wordTyped();
  void wordMissed();
  void played(std::uint32_t ms);

  const std::vector<StageStatistics>& stages() const { return stages_; }
  // The sums over every stage of the game.
  StageStatistics total() const;

 private:
  StageStatistics* current();

  std::vector<StageStatistics> stages_;
};

}  // namespace corvane
