#include "field/DropWord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "field/FieldColors.h"
#include "toolkit/Canvas.h"
#include "toolkit/RandomSource.h"
#include "toolkit/Rounding.h"

namespace corvane {

namespace {

std::uint16_t wrapTo16Bits(double rounded) {
  return static_cast<std::uint16_t>(static_cast<std::int64_t>(rounded));
}

std::uint32_t truncateToUnsigned32(double value) {
  if (!(value > 0.0)) return 0;
  if (value >= 4294967295.0) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(value);
}

// round(base x 0.7) in whole numbers: 0.7 has no exact binary form, and a
// half such as 31.5 (base 45) would land just below itself and round down.
std::uint32_t sevenTenthsRounded(std::uint32_t base) {
  const std::uint64_t tenths = 7 * std::uint64_t{base};
  std::uint64_t whole = tenths / 10;
  const std::uint64_t rest = tenths % 10;
  if (rest > 5 || (rest == 5 && whole % 2 == 1)) ++whole;
  return static_cast<std::uint32_t>(whole);
}

}  // namespace

void InitDropWord(TDropWord& word, std::uint16_t x, std::uint16_t y, const std::string& text,
                  double speed, std::uint8_t kind, RandomSource& random) {
  word.X = x;
  word.Y = y;
  word.Speed = speed;
  word.Kind = kind;
  word.Text = text;
  if (kind == kRightDropper || kind == kLeftDropper) {
    word.NextDrop = kind == kRightDropper ? 1 : 5;
    word.DropPoints[0] = 0;
    word.DropPoints[6] = 792;
    for (int i = 1; i <= 5; ++i) {
      word.DropPoints[i] = static_cast<std::uint16_t>(8 * (19 * i - static_cast<int>(random.below(19))));
    }
  } else if (kind == kRiser) {
    word.NextDrop = 4;
    for (int i = 1; i <= 4; ++i) {
      word.DropPoints[i] = static_cast<std::uint16_t>(30 * i - static_cast<int>(random.below(30)));
    }
  }
}

void MoveDropWord(TDropWord& word) {
  switch (word.Kind) {
    case kFaller:
    case kFastFaller:
    case kRapidFaller: word.Y += word.Speed; break;
    case kRightGlider:
    case kRightDropper: word.X += word.Speed; break;
    case kLeftGlider:
    case kLeftDropper: word.X -= word.Speed; break;
    case kRiser: word.Y -= word.Speed; break;
    default: break;
  }
}

void DrawDropWord(TDropWord& word, Canvas& canvas, bool erase) {
  canvas.setBrushStyle(BrushStyle::Clear);
  if (word.Kind == kGone || (erase && isLive(word.Kind))) {
    canvas.setFontColor(kFieldBackground);
  } else if (isLive(word.Kind)) {
    canvas.setFontColor(kindColor(word.Kind));
  }
  canvas.textOut(static_cast<int>(std::trunc(word.X)), static_cast<int>(std::trunc(word.Y)), word.Text);
  if (word.Kind == kGone) word.Y = kGoneY;
}

void DrawTypedWord(const TDropWord& word, Canvas& canvas, std::uint8_t typedCount) {
  const std::size_t split = std::min<std::size_t>(typedCount, word.Text.size());
  const std::string typed = word.Text.substr(0, split);
  const std::string rest = word.Text.substr(split);
  const int x = static_cast<int>(std::trunc(word.X));
  const int y = static_cast<int>(std::trunc(word.Y));

  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.setFontColor(kTypedColor);
  canvas.textOut(x, y, typed);
  if (isLive(word.Kind)) canvas.setFontColor(kindColor(word.Kind));
  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.textOut(x + static_cast<int>(typed.size()) * canvas.fontSize(), y, rest);
}

DropCell GetDropCell(const TDropWord& word) {
  return {wrapTo16Bits(roundHalfEven(word.X)), wrapTo16Bits(roundHalfEven(word.Y))};
}

bool HasEscaped(const TDropWord& word) {
  const double length = static_cast<double>(word.Text.size());
  switch (word.Kind) {
    case kFaller:
    case kFastFaller:
    case kRapidFaller: return word.Y + kWordHeight > kGroundTop;
    case kRightGlider:
    case kRightDropper: return length + word.X / 8 > 99;
    case kLeftGlider:
    case kLeftDropper: return word.X < 0;
    case kRiser: return word.Y < -8;
    default: return false;
  }
}

std::uint32_t WordValue(const TDropWord& word, std::uint16_t interval) {
  if (interval == 0) return 0;
  const auto length = static_cast<std::int32_t>(word.Text.size());
  const std::int32_t product = length * 10000 * (length - 1);
  const std::uint32_t base = truncateToUnsigned32(product / 2.0 * word.Speed / interval);
  switch (word.Kind) {
    case kFastFaller:
    case kRiser: return base * 2;
    case kRapidFaller: return base * 5;
    case kRightGlider:
    case kLeftGlider: return truncateToUnsigned32(roundHalfEven(base * 1.5));
    case kRightDropper:
    case kLeftDropper: return sevenTenthsRounded(base);
    default: return base;
  }
}

bool Overlaps(const TDropWord& word, std::uint16_t length, std::uint16_t x, std::uint16_t y) {
  const double right = word.X + 8.0 * static_cast<double>(word.Text.size());
  return word.Y + kWordHeight > y && y + kWordHeight > word.Y && x < right &&
         x + 8.0 * length > word.X;
}

}  // namespace corvane
