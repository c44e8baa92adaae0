#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace corvane {

class Canvas;
class RandomSource;
class Sounds;
class Timer;
class TypingStatistics;
struct DropWord;
struct GameSettings;
struct GameState;
struct StatusLabels;

// Typing and scoring: a first key locks the word of highest priority that
// starts with it, matching keys advance it, any other key drops the lock.
// A completed word leaves the field with its points and a hit, and a long
// word of a harder kind rebuilds ground. A key that types nothing is a
// mistake, except a space or Enter right after a finished word, which
// typists press by habit. It touches the target, the score, the hits, the
// ground, the field, the score label, the statistics and the sounds.
class Typing {
 public:
  Typing(GameState& state, const GameSettings& settings, Canvas& field, StatusLabels& labels,
         const Timer& produceTimer, TypingStatistics& statistics, Sounds& sounds, RandomSource& random);

  // One typed character, typed at atMs on a steady clock; nothing between
  // games.
  void keyTyped(char32_t key, std::int64_t atMs);

  // Hears the text of each word typed to its end.
  std::function<void(const std::string&)> wordTyped;

 private:
  // True when the key locked a word.
  bool lockOnto(char32_t key);
  void completeTarget();
  void completeOneLetterWord(int index);
  // Takes a typed word off the field and counts the hit.
  void retireTypedWord(DropWord& word);
  int repairThreshold() const;

  GameState& state_;
  const GameSettings& settings_;
  Canvas& field_;
  StatusLabels& labels_;
  const Timer& produceTimer_;
  TypingStatistics& statistics_;
  Sounds& sounds_;
  RandomSource& random_;
  // The last key finished a word.
  bool wordJustFinished_ = false;
};

}  // namespace corvane
