// A word moves, paints, escapes, overlaps and scores exactly by the game's
// rules: ties round to even, negative positions wrap to 16 bits, a gone word
// is always painted in the background and parked below the field.
#include "field/DropWord.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "field/FieldColors.h"
#include "toolkit/headless/RecordingCanvas.h"
#include "toolkit/headless/ScriptedRandom.h"

namespace corvane {
namespace {

// Builds a word from the five fields these tests set. Position and speed default to 0, and every
// other field stays as a default-built DropWord has it.
DropWord word(const std::string& text, std::uint8_t kind, double x = 0, double y = 0, double speed = 0) {
  DropWord w;
  w.text = text;
  w.kind = kind;
  w.x = x;
  w.y = y;
  w.speed = speed;
  return w;
}

// The expected values show each kind's factor on the base. It is 2 for fast fallers and risers, 5
// for rapid fallers, 1.5 for gliders, 0.7 for droppers and 1 for the rest. For example 46 x 0.7 =
// 32.2 gives 32. A 1-letter word and an interval of 0 both score 0.
TEST(WordValue, FollowsLengthSpeedIntervalAndKind) {
  struct Case {
    std::string text;
    std::uint8_t kind;
    double speed;
    std::uint16_t interval;
    std::uint32_t value;
  };
  // A 5-letter word at speed 1.3 and interval 2800 has the base 46; a
  // 2-letter word at interval 10000 has its speed as its base.
  const Case cases[] = {
      {"a", kRiser, 1.3, 2800, 0},            {"ab", kFaller, 1.3, 2800, 4},
      {"abcde", kEmptySlot, 1.3, 2800, 46},   {"abcde", kGone, 1.3, 2800, 46},
      {"abcde", kFaller, 1.3, 2800, 46},      {"abcde", kFastFaller, 1.3, 2800, 92},
      {"abcde", kRapidFaller, 1.3, 2800, 230}, {"abcde", kRightGlider, 1.3, 2800, 69},
      {"abcde", kLeftGlider, 1.3, 2800, 69},  {"abcde", kRightDropper, 1.3, 2800, 32},
      {"abcde", kLeftDropper, 1.3, 2800, 32}, {"abcde", kRiser, 1.3, 2800, 92},
      // Halves go to the even neighbour: x 1.5 of an odd base, x 0.7 of a
      // base ending in 5.
      {"ab", kLeftGlider, 7, 10000, 10},      {"ab", kRightGlider, 5, 10000, 8},
      {"ab", kRightDropper, 5, 10000, 4},     {"ab", kLeftDropper, 45, 10000, 32},
      {"ab", kRightDropper, 85, 10000, 60},   {"ab", kLeftDropper, 1325, 10000, 928},
      // A 9-letter dropper of stage 7 (speed 1.6 x 1.07^3, interval 2041): base 345.
      {"abcdefghi", kRightDropper, 1.9600688, 2041, 242},
      {"ab", kFaller, 1.3, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wordValue(word(c.text, c.kind, 0, 0, c.speed), c.interval), c.value)
        << c.text << " kind " << int(c.kind) << " speed " << c.speed;
  }
}

TEST(PixelPosition, RoundsTiesToEvenAndWrapsNegatives) {
  struct Case {
    double x, y;
    std::uint16_t cx, cy;
  };
  // 7.5 goes up to 8 and 6.5 down to 6, 8.5 goes to 8 and -0.5 to 0. -1.0 and -1.6 round to -1 and
  // -2, which wrap to 65535 and 65534.
  const Case cases[] = {{7.5, 6.5, 8, 6}, {8.5, -0.5, 8, 0}, {-1.0, -1.6, 65535, 65534}};
  for (const auto& c : cases) {
    const PixelPosition cell = pixelPosition(word("x", kRiser, c.x, c.y));
    EXPECT_EQ(cell.x, c.cx) << c.x;
    EXPECT_EQ(cell.y, c.cy) << c.y;
  }
}

TEST(HasEscaped, StrictBoundariesPerKind) {
  struct Case {
    std::uint8_t kind;
    double x, y;
    bool escaped;
  };
  // Staying on the field includes the boundary: a faller at y 468, a right mover at x 752, a left
  // mover at x 0 and a riser at y -8 are still inside, while a hundredth past escapes. Gone words
  // and empty slots never escape, even far outside.
  const Case cases[] = {
      {kFaller, 0, 468, false},        {kRapidFaller, 0, 468.01, true},
      {kRightGlider, 752, 0, false},   {kRightDropper, 752.5, 0, true},
      {kLeftGlider, 0, 0, false},      {kLeftDropper, -0.1, 0, true},
      {kRiser, 0, -8, false},          {kRiser, 0, -8.01, true},
      {kGone, -50, 900, false},        {kEmptySlot, -50, 900, false},
  };
  // All cases use a 5-letter word, so at x 752 its 40-pixel width ends at 792. That width is 8
  // pixels a letter, as in the overlap box below.
  for (const auto& c : cases) {
    EXPECT_EQ(hasEscaped(word("abcde", c.kind, c.x, c.y)), c.escaped)
        << "kind " << int(c.kind) << " at " << c.x << "," << c.y;
  }
}

TEST(Overlaps, BoxesThatOnlyTouchDoNotOverlap) {
  // The second argument is a letter count. Two letters make a box 16 pixels wide and 12 high at
  // the given corner, so at x 64 it spans 64 to 80.
  const DropWord cat = word("cat", kFaller, 80, 100);  // box 80..104 x 100..112
  EXPECT_FALSE(overlaps(cat, 2, 104, 100));             // starts at its right end
  EXPECT_FALSE(overlaps(cat, 2, 64, 100));              // ends at its left edge
  EXPECT_TRUE(overlaps(cat, 2, 65, 100));
  EXPECT_FALSE(overlaps(cat, 2, 90, 112));              // 12 pixels below
  EXPECT_TRUE(overlaps(cat, 2, 90, 111));
  EXPECT_FALSE(overlaps(cat, 2, 90, 88));               // 12 pixels above
  EXPECT_TRUE(overlaps(cat, 2, 90, 89));
}

// The expected points show the rule. For droppers, point i (1 to 5) is 152 x i minus 8 x draw,
// with 0 and 792 at the ends. For risers, point i (1 to 4) is 30 x i minus draw. Right droppers
// start at point 1, left droppers at 5 and risers at 4, while fallers draw nothing and keep all
// zeros.
TEST(InitWord, DropPointsComeFromTheirDrawsInIndexOrder) {
  struct Case {
    std::uint8_t kind;
    std::vector<std::uint32_t> draws;  // random(19) for a dropper, random(30) for a riser
    std::array<std::uint16_t, 7> points;
    std::uint8_t nextDrop;
  };
  const Case cases[] = {
      {kRightDropper, {0, 0, 0, 0, 0}, {0, 152, 304, 456, 608, 760, 792}, 1},
      {kLeftDropper, {18, 18, 18, 18, 18}, {0, 8, 160, 312, 464, 616, 792}, 5},
      {kRightDropper, {18, 18, 0, 0, 0}, {0, 8, 160, 456, 608, 760, 792}, 1},
      {kRiser, {0, 0, 0, 0}, {0, 30, 60, 90, 120, 0, 0}, 4},
      {kRiser, {29, 29, 29, 29}, {0, 1, 31, 61, 91, 0, 0}, 4},
      {kRiser, {29, 0, 29, 0}, {0, 1, 60, 61, 120, 0, 0}, 4},
      {kFaller, {}, {0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    ScriptedRandom script;
    // Droppers take their five draws from random(19) and risers their four from random(30), queued
    // in the order the points use them.
    for (std::uint32_t draw : c.draws) script.queueBelow(c.kind == kRiser ? 30 : 19, draw);
    DropWord w;
    initWord(w, 24, 36, "dropper", 1.5, c.kind, script);
    EXPECT_EQ(w.dropPoints, c.points) << "kind " << int(c.kind);
    EXPECT_EQ(w.nextDrop, c.nextDrop) << "kind " << int(c.kind);
    EXPECT_EQ(w.x, 24);
    EXPECT_EQ(w.y, 36);
    // The empty report is required for every kind, including the faller, whose script holds no
    // draws at all.
    EXPECT_EQ(script.report(), "") << "kind " << int(c.kind);
  }
}

TEST(MoveWord, EachKindMovesItsWay) {
  // With speed 2, both fallers go 2 down, the right glider 2 right, the left dropper 2 left and
  // the riser 2 up, while a gone word stays put.
  const std::pair<std::uint8_t, std::pair<double, double>> moves[] = {
      {kFaller, {10, 22}},      {kRapidFaller, {10, 22}}, {kRightGlider, {12, 20}},
      {kLeftDropper, {8, 20}},  {kRiser, {10, 18}},       {kGone, {10, 20}},
  };
  for (const auto& [kind, to] : moves) {
    DropWord w = word("ab", kind, 10, 20, 2);
    moveWord(w);
    EXPECT_DOUBLE_EQ(w.x, to.first) << int(kind);
    EXPECT_DOUBLE_EQ(w.y, to.second) << int(kind);
  }
}

// Drawing truncates rather than rounds, so x 7.9 and y 33.6 are drawn at 7 and 33. The first draw
// moves the word to kGoneY, so the second lands at y 600.
TEST(DrawWord, GoneWordIsAlwaysBackgroundAndParkedBelowTheField) {
  RecordingCanvas canvas(792, 500);
  DropWord w = word("cat", kGone, 7.9, 33.6);
  drawWord(w, canvas);
  drawWord(w, canvas);
  ASSERT_EQ(canvas.texts().size(), 2u);
  EXPECT_EQ(canvas.texts()[0].color, kFieldBackground);
  EXPECT_EQ(canvas.texts()[0].x, 7);
  EXPECT_EQ(canvas.texts()[0].y, 33);
  EXPECT_EQ(canvas.texts()[0].brushStyle, BrushStyle::Clear);
  EXPECT_EQ(canvas.texts()[1].y, 600);
  EXPECT_DOUBLE_EQ(w.y, kGoneY);
}

TEST(DrawWord, EachKindDrawsInItsColourAndErasesInTheBackground) {
  // An empty slot sets no colour: it draws in whatever the canvas held.
  const Color before = rgb(1, 2, 3);
  const struct {
    std::uint8_t kind;
    Color drawn, erased;
  } cases[] = {
      {kEmptySlot, before, before},
      {kGone, kFieldBackground, kFieldBackground},
      {kFaller, rgb(255, 255, 255), kFieldBackground},
      {kFastFaller, rgb(250, 180, 40), kFieldBackground},
      {kRapidFaller, rgb(250, 250, 130), kFieldBackground},
      {kRightGlider, rgb(250, 170, 170), kFieldBackground},
      {kLeftGlider, rgb(250, 170, 170), kFieldBackground},
      {kRightDropper, rgb(150, 250, 100), kFieldBackground},
      {kLeftDropper, rgb(150, 250, 100), kFieldBackground},
      {kRiser, rgb(60, 190, 250), kFieldBackground},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas(792, 500);
    DropWord w = word("cat", c.kind, 6.5, 8.5);
    // The canvas colour is set before each call. An empty slot sets no colour, so it shows this
    // one in both texts, and the erase colour can never carry over from the draw.
    canvas.setFontColor(before);
    drawWord(w, canvas);
    canvas.setFontColor(before);
    eraseWord(w, canvas);
    ASSERT_EQ(canvas.texts().size(), 2u);
    EXPECT_EQ(canvas.texts()[0].color, c.drawn) << "kind " << int(c.kind);
    EXPECT_EQ(canvas.texts()[1].color, c.erased) << "kind " << int(c.kind);
    EXPECT_EQ(canvas.texts()[0].x, 6);
    EXPECT_EQ(canvas.texts()[0].y, 8);
    EXPECT_EQ(canvas.texts()[0].brushStyle, BrushStyle::Clear);
  }
}

TEST(DrawTypedWord, SplitsTheWordAtTheTypedCount) {
  struct Case {
    std::uint8_t typed;
    std::string first, rest;
    int restX;
  };
  // x 16.9 is drawn at 16, and the second part starts 8 pixels a letter later: 16 + 8 x 2 = 32
  // after two typed letters. An empty part is still drawn, so there are always two texts.
  const Case cases[] = {{0, "", "cat", 16}, {2, "ca", "t", 32}, {3, "cat", "", 40}};
  for (const auto& c : cases) {
    RecordingCanvas canvas(792, 500);
    drawTypedWord(word("cat", kFaller, 16.9, 40), canvas, c.typed);
    ASSERT_EQ(canvas.texts().size(), 2u);
    EXPECT_EQ(canvas.texts()[0].text, c.first);
    EXPECT_EQ(canvas.texts()[0].color, kTypedColor);
    EXPECT_EQ(canvas.texts()[0].x, 16);
    EXPECT_EQ(canvas.texts()[1].text, c.rest);
    EXPECT_EQ(canvas.texts()[1].color, rgb(255, 255, 255));
    EXPECT_EQ(canvas.texts()[1].x, c.restX);
  }
}

}  // namespace
}  // namespace corvane
