#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/typing/KeyStatistics.h"
#include "practice/MissedWords.h"
#include "toolkit/Observable.h"

namespace corvane {

// How one stage went: counters only, everything else is derived.
struct StageStatistics {
  std::uint16_t stage = 0;
  std::uint32_t wordsTyped = 0;
  std::uint32_t wordsMissed = 0;
  std::uint32_t correctKeys = 0;
  std::uint32_t keys = 0;
  std::uint32_t playedMs = 0;
  // The keys that went on typing a word, each after the key before it in
  // the same word, and the time between them: a word's clock runs from its
  // first key to its last.
  std::uint32_t wordKeys = 0;
  std::uint64_t wordKeysMs = 0;

  // How fast the player types: keys per minute while typing a word, five
  // keys making a word.
  double typingSpeed() const;
  // Correct keys over the stage's whole play time, five keys a word: how
  // fast words were typed away, waiting for them included.
  double netRate() const;
  // Correct keys over all keys, 0 to 1; 1 before the first key.
  double accuracy() const;
  // A stage that has only just begun has nothing to show yet.
  bool hasRun() const { return playedMs > 0; }
};

// The counters of these stages added up, as one stage of a whole game.
StageStatistics sumOfStages(const std::vector<StageStatistics>& stages);

// The statistics of the last game, or of the one running, stage by stage,
// character by character and word by word. Keys carry the time they were typed at, in
// milliseconds of any steady clock. Whoever shows the figures live hears of
// every change; the history keeps them once the game ends.
class TypingStatistics : public Observable {
 public:
  void startGame();
  void startStage(std::uint16_t stage);
  // A key that locked a word: that word's clock starts.
  void lockingKey(char32_t key, std::int64_t atMs);
  // A key that typed the next character of the locked word.
  void wordKey(char32_t key, std::int64_t atMs);
  // A key that typed nothing; `expected` is the character the word being
  // typed wanted next, when there was one.
  void mistake(std::optional<char32_t> expected, char32_t typed);
  // The clock of the word being typed stops, as in a pause: the next key
  // of that word starts it again.
  void stopWordClock() { lastWordKeyMs_.reset(); }
  void wordTyped(std::string_view text);
  // A word that left the field untyped.
  void wordMissed(std::string_view text);
  // The word being typed took a wrong key: it counts as missed for the
  // practice of missed words, not in the stage's counters.
  void wordMistyped(std::string_view text);
  void played(std::uint32_t ms);

  const std::vector<StageStatistics>& stages() const { return stages_; }
  // The sums over every stage of the game.
  StageStatistics total() const;
  const KeyStatistics& keys() const { return keys_; }
  // The game's words, typed right or missed.
  const WordOutcomes& words() const { return words_; }

 private:
  StageStatistics* current();

  std::vector<StageStatistics> stages_;
  KeyStatistics keys_;
  WordOutcomes words_;
  std::optional<std::int64_t> lastWordKeyMs_;
};

}  // namespace corvane
