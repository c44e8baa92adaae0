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
struct TDropWord {
  std::string Text;
  std::uint8_t Kind = kEmptySlot;
  std::array<std::uint16_t, 7> DropPoints{};
  std::uint8_t NextDrop = 0;
  double X = 0.0;
  double Y = 0.0;
  double Speed = 0.0;
};

// Where a gone word is parked once painted out: below the 500-pixel field.
inline constexpr double kGoneY = 600.0;

// A word's position rounded to whole pixels, ties to even; a negative value
// wraps to 16 bits, so it compares above every drop point.
struct DropCell {
  std::uint16_t X;
  std::uint16_t Y;
};

void InitDropWord(TDropWord& word, std::uint16_t x, std::uint16_t y, const std::string& text,
                  double speed, std::uint8_t kind, RandomSource& random);
void MoveDropWord(TDropWord& word);
void DrawDropWord(TDropWord& word, Canvas& canvas, bool erase);
void DrawTypedWord(const TDropWord& word, Canvas& canvas, std::uint8_t typedCount);
DropCell GetDropCell(const TDropWord& word);
bool HasEscaped(const TDropWord& word);
std::uint32_t WordValue(const TDropWord& word, std::uint16_t interval);
bool Overlaps(const TDropWord& word, std::uint16_t length, std::uint16_t x, std::uint16_t y);

}  // namespace corvane
