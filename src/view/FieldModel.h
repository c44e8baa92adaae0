#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

// One word as the field shows it: where the last drop tick put it and how
// far it moves at each tick.
struct FieldWord {
  // In the game's code page.
  std::string_view text;
  std::uint8_t kind = 0;
  double x = 0;
  double y = 0;
  double speed = 0;
};

// What a view drawn from the game's state needs to know: whether a game
// runs, the words to show (some slots may be empty or gone), the word being
// typed and how far, and the ground. Only the adapter behind it knows the
// game's own types.
class FieldModel {
 public:
  virtual ~FieldModel() = default;

  // From a new game to game over, stage messages and pauses included;
  // otherwise the field is free for the first screen.
  virtual bool gameRunning() const = 0;
  virtual int wordCount() const = 0;
  virtual FieldWord word(int index) const = 0;
  // Words keep their number, firstNumber() + index, for as long as they
  // live, while the first index moves on past the words that are gone: a
  // view tells a word that moved from one that left.
  virtual int firstNumber() const { return 0; }
  // The index of the word being typed, or -1.
  virtual int target() const = 0;
  virtual int typedCount() const = 0;
  // Cells 1 to 99; 0 is a destroyed cell, or no ground shown at all.
  virtual std::uint8_t groundLevel(int cell) const = 0;
};

}  // namespace corvane
