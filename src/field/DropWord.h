#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "field/WordKind.h"

namespace corvane {

class Canvas;
class RandomSource;

// One word on the play field: what it says, what kind it is, where it is and
// how fast it goes. Droppers and risers carry the points at which they
// release or launch further words.
struct DropWord {
  std::string text;
  // The first character of the text, kept by initWord: every key compares
  // it for every word on the field.
  char32_t firstCharacter = 0;
  std::uint8_t kind = kEmptySlot;
  std::array<std::uint16_t, 7> dropPoints{};
  std::uint8_t nextDrop = 0;
  double x = 0.0;
  double y = 0.0;
  double speed = 0.0;
};

// Where a gone word is parked once painted out: below the 500-pixel field.
inline constexpr double kGoneY = 600.0;

// A word's position rounded to whole pixels, ties to even; a negative value
// wraps to 16 bits, so it compares above every drop point.
struct PixelPosition {
  std::uint16_t x;
  std::uint16_t y;
};

void initWord(DropWord& word, std::uint16_t x, std::uint16_t y, const std::string& text, double speed,
              std::uint8_t kind, RandomSource& random);
void moveWord(DropWord& word);
// Draws a live word in its kind's colour; a gone word is painted out in the
// background colour and parked below the field.
void drawWord(DropWord& word, Canvas& canvas);
// Paints a word out in the background colour where it stands; a gone word is
// parked below the field as well.
void eraseWord(DropWord& word, Canvas& canvas);
void drawTypedWord(const DropWord& word, Canvas& canvas, std::uint8_t typedCount);
PixelPosition pixelPosition(const DropWord& word);
bool hasEscaped(const DropWord& word);
std::uint32_t wordValue(const DropWord& word, std::uint16_t interval);
bool overlaps(const DropWord& word, std::uint16_t length, std::uint16_t x, std::uint16_t y);

}  // namespace corvane
