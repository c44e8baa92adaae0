#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "field/DropWord.h"

namespace corvane {

class Canvas;
class GameFlow;
class RandomSource;
class Sounds;
class Timer;
class TypingStatistics;
class WordProducer;
class WordSource;
struct GameState;

// The drop tick, every 50 ms. One tick, in this order: every word of the
// stage is painted out, moved and drawn again, then droppers and risers
// release at their drop points, then words that left the field are retired
// (a faller wears the ground away under it, and the last ground cell ends
// the game at once). Words released in this tick lie beyond the range and
// first move in the next one. Then the run of gone words at the low end is
// skipped, a finished stage goes to the game's flow, and the target is
// drawn with its typed part. It touches the slots, the ground, the field
// and the statistics, sounds when a faller lowers the ground, places the
// released words through WordProducer, and hands a finished stage or a lost
// game to GameFlow.
class WordMover {
 public:
  WordMover(GameState& state, WordSource& words, WordProducer& producer, GameFlow& flow, Canvas& field,
            const Timer& dropTimer, TypingStatistics& statistics, Sounds& sounds, RandomSource& random);

  void dropTick();

 private:
  void moveSlot(int index);
  // True when the word left the field and the last ground cell fell with it.
  bool retireIfEscaped(int index);
  void releaseFromDropper(int parent, PixelPosition at, std::uint8_t lengthArgument, std::uint8_t parentKind);
  void launchFromRiser(int parent, PixelPosition at, std::uint8_t longestLength);
  // The text of a released word, cut to longest; empty when the stage's
  // slots are full or no word came.
  std::string releasedText(std::size_t longest);
  // A released word adds to the stage's total.
  void placeReleasedWord(const std::string& text, std::uint8_t kind, PixelPosition at, int parent);

  GameState& state_;
  WordSource& words_;
  WordProducer& producer_;
  GameFlow& flow_;
  Canvas& field_;
  const Timer& dropTimer_;
  TypingStatistics& statistics_;
  Sounds& sounds_;
  RandomSource& random_;
};

}  // namespace corvane
