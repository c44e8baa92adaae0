#pragma once

#include <cstdint>
#include <string>

#include "field/DropWord.h"

namespace corvane {

class Canvas;
class RandomSource;
class Timer;
class WordSource;
struct GameState;
struct StatusLabels;

// The produce tick: at each tick of the produce timer, one new word of the
// running stage, its kind drawn from the stage's quotas, placed where its
// kind starts and drawn at once. While few ground cells stand, runs of
// fallers are aimed at them. Droppers and risers place the words they
// release through it too. It touches the slots, the stage's quotas, the
// field, the produce timer and the words-left label.
class WordProducer {
 public:
  WordProducer(GameState& state, WordSource& words, Canvas& field, Timer& produceTimer, StatusLabels& labels,
               RandomSource& random);

  void produceTick();
  // Puts a word of this kind, at its kind's speed, in the next free slot and
  // draws it; false, and nothing placed, when it would lie on a word of its
  // kind other than the one in parentSlot.
  bool placeWord(const std::string& text, std::uint8_t kind, PixelPosition at, int parentSlot);

 private:
  bool produceWord();
  void followAimedRun();
  std::uint8_t chooseKind(bool aimed);
  PixelPosition startPosition(bool aimed, std::uint8_t length, std::uint8_t kind);
  std::uint16_t aimedFallerX(std::uint8_t length);
  double kindSpeed(std::uint8_t kind) const;
  bool overlapsSameKind(std::uint8_t kind, std::uint8_t length, PixelPosition at, int parentSlot) const;

  GameState& state_;
  WordSource& words_;
  Canvas& field_;
  Timer& produceTimer_;
  StatusLabels& labels_;
  RandomSource& random_;
};

}  // namespace corvane
