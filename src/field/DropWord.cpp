/*
 * Holds the per-word operations of the play field: initWord fills a slot and sets up a dropper's
 * or riser's release points, moveWord steps a word along its kind's heading, and the draw and
 * erase calls paint it on the Canvas. pixelPosition, hasEscaped, overlaps and wordValue read a
 * word's position, text and speed for placement, escape checks and scoring, in pixels where a
 * character cell is 8 wide and a word 12 high.
 */
#include "field/DropWord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "field/FieldColors.h"
#include "field/WordMotion.h"
#include "toolkit/Canvas.h"
#include "toolkit/RandomSource.h"
#include "toolkit/Rounding.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane {

namespace {

std::uint16_t wrapTo16Bits(double rounded) {
  // Goes through int64 so that a negative value wraps: -3 becomes 65533.
  return static_cast<std::uint16_t>(static_cast<std::int64_t>(rounded));
}

std::uint32_t truncateToUnsigned32(double value) {
  // Negative values, zero and NaN give 0; values at or above the 32-bit maximum saturate to it.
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
  // Ties go to even: base 45 gives 31.5, rounded to 32, and base 35 gives 24.5, rounded to 24.
  if (rest > 5 || (rest == 5 && whole % 2 == 1)) ++whole;
  return static_cast<std::uint32_t>(whole);
}

// A word is removed by drawing it again in the background colour. An empty
// slot keeps whatever colour the canvas had.
void paintWord(DropWord& word, Canvas& canvas, bool erase) {
  canvas.setBrushStyle(BrushStyle::Clear);
  if (word.kind == kGone || (erase && isLive(word.kind))) {
    canvas.setFontColor(kFieldBackground);
  } else if (isLive(word.kind)) {
    canvas.setFontColor(kindColor(word.kind));
  }
  // Truncated towards zero, not rounded as pixelPosition does: x 10.9 draws at 10.
  canvas.drawText(static_cast<int>(std::trunc(word.x)), static_cast<int>(std::trunc(word.y)), word.text);
  // Parked only after painting, so the paint-out lands where the word stood.
  if (word.kind == kGone) word.y = kGoneY;
}

}  // namespace

void initWord(DropWord& word, std::uint16_t x, std::uint16_t y, const std::string& text, double speed,
              std::uint8_t kind, RandomSource& random) {
  word.x = x;
  word.y = y;
  word.speed = speed;
  word.kind = kind;
  word.text = text;
  word.firstCharacter = corvane::firstCharacter(text);
  if (kind == kRightDropper || kind == kLeftDropper) {
    // Right droppers walk the points upward from 1 and left ones downward from 5; points 0 and 6
    // are the field's edges at 0 and 792.
    word.nextDrop = kind == kRightDropper ? 1 : 5;
    word.dropPoints[0] = 0;
    word.dropPoints[6] = 792;
    for (int i = 1; i <= 5; ++i) {
      // Point i lies in its own band of cells 19i-18 to 19i, so the five points strictly increase:
      // point 1 at x 8 to 152, point 5 at x 616 to 760.
      word.dropPoints[i] = static_cast<std::uint16_t>(8 * (19 * i - static_cast<int>(random.below(19))));
    }
  } else if (kind == kRiser) {
    word.nextDrop = 4;
    for (int i = 1; i <= 4; ++i) {
      word.dropPoints[i] = static_cast<std::uint16_t>(30 * i - static_cast<int>(random.below(30)));
    }
  }
}

// The kind's heading says which way; a step is exactly the speed.
void moveWord(DropWord& word) {
  const Heading heading = headingOf(word.kind);
  if (heading.dx > 0) word.x += word.speed;
  if (heading.dx < 0) word.x -= word.speed;
  if (heading.dy > 0) word.y += word.speed;
  if (heading.dy < 0) word.y -= word.speed;
}

void drawWord(DropWord& word, Canvas& canvas) { paintWord(word, canvas, false); }

void eraseWord(DropWord& word, Canvas& canvas) { paintWord(word, canvas, true); }

void drawTypedWord(const DropWord& word, Canvas& canvas, std::uint8_t typedCount) {
  const std::string typed(firstCharacters(word.text, typedCount));
  const std::string rest = word.text.substr(typed.size());
  const int x = static_cast<int>(std::trunc(word.x));
  const int y = static_cast<int>(std::trunc(word.y));

  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.setFontColor(kTypedColor);
  canvas.drawText(x, y, typed);
  if (isLive(word.kind)) canvas.setFontColor(kindColor(word.kind));
  canvas.setBrushStyle(BrushStyle::Clear);
  // The rest starts after the typed characters times the font size: 2 typed at size 8 shift it by
  // 16. A word that is not live draws its rest in kTypedColor too.
  canvas.drawText(x + static_cast<int>(characterCount(typed)) * canvas.fontSize(), y, rest);
}

PixelPosition pixelPosition(const DropWord& word) {
  // Ties go to even: 12.5 gives 12 and 13.5 gives 14.
  return {wrapTo16Bits(roundHalfEven(word.x)), wrapTo16Bits(roundHalfEven(word.y))};
}

bool hasEscaped(const DropWord& word) {
  switch (word.kind) {
    case kFaller:
    case kFastFaller:
    // A faller escapes once its bottom edge passes the ground top, that is at y above 468.
    case kRapidFaller: return word.y + kWordHeight > kGroundTop;
    case kRightGlider:
    // A right-mover escapes once its end passes cell 99: 5 characters at x 760 give 5 + 95 = 100.
    case kRightDropper: return static_cast<double>(characterCount(word.text)) + word.x / 8 > 99;
    case kLeftGlider:
    case kLeftDropper: return word.x < 0;
    case kRiser: return word.y < -8;
    default: return false;
  }
}

std::uint32_t wordValue(const DropWord& word, std::uint16_t interval) {
  // A zero interval would divide by zero, so such a word scores nothing.
  if (interval == 0) return 0;
  const auto length = static_cast<std::int32_t>(characterCount(word.text));
  const std::int32_t product = length * 10000 * (length - 1);
  // Length 5, speed 2, interval 50: 5 x 4 x 10000 / 2 x 2 / 50 = 4000; a 1-character word scores
  // 0.
  const std::uint32_t base = truncateToUnsigned32(product / 2.0 * word.speed / interval);
  switch (word.kind) {
    case kFastFaller:
    case kRiser: return base * 2;
    case kRapidFaller: return base * 5;
    case kRightGlider:
    // Base 4000 gives 6000; base 3 gives 4.5, rounded to 4.
    case kLeftGlider: return truncateToUnsigned32(roundHalfEven(base * 1.5));
    case kRightDropper:
    case kLeftDropper: return sevenTenthsRounded(base);
    default: return base;
  }
}

bool overlaps(const DropWord& word, std::uint16_t length, std::uint16_t x, std::uint16_t y) {
  const double right = word.x + 8.0 * static_cast<double>(characterCount(word.text));
  // The comparisons are strict, so words that only touch do not overlap: a 3-character word at x 0
  // and one at x 24, or two words 12 pixels apart vertically.
  return word.y + kWordHeight > y && y + kWordHeight > word.y && x < right &&
         x + 8.0 * length > word.x;
}

}  // namespace corvane
