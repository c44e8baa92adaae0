// The play field's canvas puts every character on its 8-pixel cell and
// takes a word off again to the last pixel; rectangles cover exactly their
// pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "field/DropWord.h"
#include "field/FieldColors.h"
#include "toolkit/text/Cp1252.h"
#include "toolkit/Random.h"
#include "toolkit/text/Utf8Text.h"
#include "qt/QImageCanvas.h"

namespace corvane {
namespace {

// The tests expect this pixel value wherever only the field background was painted; every "no
// trace" and "untouched" check compares against it.
const QRgb kBackground = qRgb(0, 96, 64);

// The field as start-up leaves it: painted in the background colour, with
// the font the game names.
class FieldCanvas : public ::testing::Test {
 protected:
  // Pen and brush are both in the background colour, so the filling rectangle leaves no outline of
  // another colour and every pixel starts as background.
  FieldCanvas() {
    field.setFontName("Courier");
    field.setBrushStyle(BrushStyle::Solid);
    field.setBrushColor(kFieldBackground);
    field.setPenColor(kFieldBackground);
    field.drawRectangle(0, 0, kFieldWidth, kFieldHeight);
  }

  int pixelsOtherThanBackground() const {
    int count = 0;
    for (int y = 0; y < field.height(); ++y) {
      for (int x = 0; x < field.width(); ++x) count += field.image().pixel(x, y) != kBackground;
    }
    return count;
  }

  // Columns from..to-1 that hold ink.
  std::vector<int> inkedColumns(int from, int to) const {
    std::vector<int> columns;
    // A column is counted once, at its first inked pixel, so the list holds each inked column
    // once, in ascending order.
    for (int x = from; x < to; ++x) {
      for (int y = 0; y < field.height(); ++y) {
        if (field.image().pixel(x, y) != kBackground) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  }

  QImageCanvas field{kFieldWidth, kFieldHeight, QImageCanvas::TextLayout::Grid};
};

// Erasing must touch exactly the pixels that drawing touched at the fractional position 100.7,
// 33.4; any pixel left over fails the count of zero.
TEST_F(FieldCanvas, AWordPaintedOutAtAFractionalPositionLeavesNoTrace) {
  Random random(1);
  DropWord word;
  initWord(word, 100, 33, "Quartz@Wg", 1.0, kFaller, random);
  word.x = 100.7;
  word.y = 33.4;

  drawWord(word, field);
  ASSERT_GT(pixelsOtherThanBackground(), 0);
  eraseWord(word, field);
  EXPECT_EQ(pixelsOtherThanBackground(), 0);
}

// The old code page's characters, and the Greek, Cyrillic, Armenian and
// Georgian letters, measured when first drawn.
TEST_F(FieldCanvas, EveryCharacterOfEveryAlphabetIsTakenOffAgain) {
  std::u32string all;
  // Bytes 0x21 to 0xFF go through the code-page table, followed by the four code-point ranges the
  // comment above names.
  for (int byte = 0x21; byte <= 0xFF; ++byte) all.push_back(cp1252ToUnicode(static_cast<unsigned char>(byte)));
  for (char32_t c = 0x391; c <= 0x3C9; ++c) all.push_back(c);
  for (char32_t c = 0x400; c <= 0x45F; ++c) all.push_back(c);
  for (char32_t c = 0x531; c <= 0x556; ++c) all.push_back(c);
  for (char32_t c = 0x10D0; c <= 0x10F0; ++c) all.push_back(c);
  // A clear brush paints no box behind the text, so only glyph pixels change, and drawing the same
  // line again in the background colour must restore every pixel.
  field.setBrushStyle(BrushStyle::Clear);
  for (std::size_t start = 0; start < all.size(); start += 90) {
    std::string line;
    for (const char32_t c : all.substr(start, 90)) line += utf8Of(c);
    // Each line takes 90 characters and sits 14 pixels below the last, so the chunk from character
    // 180 goes at y = 20 + 2 x 14 = 48.
    const int y = 20 + static_cast<int>(start / 90) * 14;
    field.setFontColor(rgb(255, 255, 255));
    field.drawText(3, y, line);
    // Guards the check below, which a line that drew nothing would pass trivially.
    ASSERT_GT(pixelsOtherThanBackground(), 0);
    field.setFontColor(kFieldBackground);
    field.drawText(3, y, line);
    EXPECT_EQ(pixelsOtherThanBackground(), 0) << "line from character " << start;
  }
}

TEST_F(FieldCanvas, EachCharacterTakesExactlyOneEightPixelCell) {
  // Five characters at 8 pixels each make 40.
  EXPECT_EQ(field.textWidth("abcde"), 40);

  field.setBrushStyle(BrushStyle::Clear);
  field.setFontColor(rgb(255, 255, 255));
  field.drawText(16, 100, "|||||");
  const std::vector<int> columns = inkedColumns(0, kFieldWidth);
  // The five identical bars must ink the same number of columns each, so the list splits into five
  // equal runs. Each run must start 8 pixels after the one before, and all ink must stay inside
  // the 40-pixel span from 16.
  ASSERT_EQ(columns.size() % 5, 0u);
  const std::size_t perBar = columns.size() / 5;
  for (std::size_t bar = 1; bar < 5; ++bar) {
    EXPECT_EQ(columns[bar * perBar] - columns[(bar - 1) * perBar], 8) << "bar " << bar;
  }
  EXPECT_GE(columns.front(), 16);
  EXPECT_LT(columns.back(), 16 + 40);
}

TEST_F(FieldCanvas, AWordLooksLikeItsLettersDrawnOneCellApart) {
  QImageCanvas letters(kFieldWidth, kFieldHeight, QImageCanvas::TextLayout::Grid);
  for (QImageCanvas* canvas : {&field, &letters}) {
    canvas->setBrushStyle(BrushStyle::Solid);
    canvas->setBrushColor(kFieldBackground);
    canvas->setPenColor(kFieldBackground);
    canvas->drawRectangle(0, 0, kFieldWidth, kFieldHeight);
    canvas->setBrushStyle(BrushStyle::Clear);
    canvas->setFontColor(rgb(250, 170, 170));
  }
  // Characters are counted in code points, not UTF-8 bytes. That gives 25, so the last one is
  // drawn at 40 + 8 x 24 = 232, and "щётка" is five cells wide whatever its byte length.
  const std::u32string word = U"Wimbledon żółw ψυχή щётка";
  field.drawText(40, 60, "Wimbledon żółw ψυχή щётка");
  for (std::size_t i = 0; i < word.size(); ++i) letters.drawText(40 + 8 * static_cast<int>(i), 60, utf8Of(word[i]));
  // The whole-word drawing must match the letter-by-letter one pixel for pixel, so no character
  // may shift its neighbours.
  EXPECT_EQ(field.image(), letters.image());
  EXPECT_EQ(field.textWidth("щётка"), 40);
}

// A riser above the top, a word at an edge: what lies inside the field is
// the same part of the word drawn where all of it shows, and nothing else.
TEST_F(FieldCanvas, AWordAcrossTheFieldsEdgeShowsJustItsPartInside) {
  const struct {
    const char* edge;
    QPoint at;
  } cases[] = {{"left", {-13, 200}}, {"right", {780, 200}}, {"top", {300, -7}}, {"bottom", {300, 493}}};
  const QPoint whole(380, 240);
  for (const auto& c : cases) {
    QImageCanvas reference(kFieldWidth, kFieldHeight, QImageCanvas::TextLayout::Grid);
    // Both canvases are refilled for each case, because field still holds the previous case's
    // word.
    for (QImageCanvas* canvas : {&field, &reference}) {
      canvas->setBrushStyle(BrushStyle::Solid);
      canvas->setBrushColor(kFieldBackground);
      canvas->setPenColor(kFieldBackground);
      canvas->drawRectangle(0, 0, kFieldWidth, kFieldHeight);
      canvas->setBrushStyle(BrushStyle::Clear);
      canvas->setFontColor(rgb(255, 255, 255));
    }
    field.drawText(c.at.x(), c.at.y(), "Wiggly");
    reference.drawText(whole.x(), whole.y(), "Wiggly");
    // Each field pixel is compared with the reference pixel this far away, or with background
    // where that point lies off the reference image. For the left case, (-13, 200) against (380,
    // 240) gives a shift of (393, 40).
    const QPoint shift = whole - c.at;
    int inked = 0;
    for (int y = 0; y < kFieldHeight; ++y) {
      for (int x = 0; x < kFieldWidth; ++x) {
        const QPoint there = QPoint(x, y) + shift;
        const QRgb expected = reference.image().rect().contains(there) ? reference.image().pixel(there) : kBackground;
        ASSERT_EQ(field.image().pixel(x, y), expected) << c.edge << " at " << x << ", " << y;
        inked += expected != kBackground;
      }
    }
    // Some ink must lie inside the field, so each case really shows part of the word.
    EXPECT_GT(inked, 0) << c.edge;
  }
}

TEST(QImageCanvasRectangle, OutlinesWithThePenAndFillsWithTheBrushRightAndBottomExclusive) {
  QImageCanvas canvas(40, 40, QImageCanvas::TextLayout::Grid);
  canvas.setPenColor(rgb(0, 0, 255));
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.setBrushColor(rgb(255, 0, 0));
  // Right and bottom are exclusive: the outline covers x 10 to 17 and y 20 to 23, and the brush
  // fills inside it. Column 18, row 24 and column 9 stay the white a new canvas starts with.
  canvas.drawRectangle(10, 20, 18, 24);

  const QRgb pen = qRgb(0, 0, 255);
  const QRgb brush = qRgb(255, 0, 0);
  const QRgb untouched = qRgb(255, 255, 255);
  for (const QPoint corner : {QPoint(10, 20), QPoint(17, 20), QPoint(10, 23), QPoint(17, 23)}) {
    EXPECT_EQ(canvas.image().pixel(corner), pen) << corner.x() << "," << corner.y();
  }
  EXPECT_EQ(canvas.image().pixel(11, 21), brush);
  EXPECT_EQ(canvas.image().pixel(16, 22), brush);
  EXPECT_EQ(canvas.image().pixel(18, 21), untouched);
  EXPECT_EQ(canvas.image().pixel(12, 24), untouched);
  EXPECT_EQ(canvas.image().pixel(9, 21), untouched);
}

TEST(QImageCanvasRectangle, AClearBrushDrawsTheOutlineOnly) {
  QImageCanvas canvas(40, 40, QImageCanvas::TextLayout::Grid);
  canvas.setPenColor(rgb(0, 0, 255));
  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.drawRectangle(0, 0, 10, 10);
  EXPECT_EQ(canvas.image().pixel(0, 0), qRgb(0, 0, 255));
  // With a clear brush, the inside keeps the canvas's starting white.
  EXPECT_EQ(canvas.image().pixel(5, 5), qRgb(255, 255, 255));
}

TEST(QImageCanvasText, ASolidBrushPaintsABoxBehindTheText) {
  QImageCanvas canvas(100, 40, QImageCanvas::TextLayout::Proportional);
  canvas.setFontName("Tahoma");
  canvas.setFontSize(10);
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.setBrushColor(rgb(0, 0, 255));
  canvas.drawText(5, 5, "Hi");
  // The box spans from x 5 to 5 plus textWidth minus one; the pixel just past that keeps the
  // starting white.
  EXPECT_EQ(canvas.image().pixel(5, 5), qRgb(0, 0, 255));
  EXPECT_EQ(canvas.image().pixel(5 + canvas.textWidth("Hi") - 1, 5), qRgb(0, 0, 255));
  EXPECT_EQ(canvas.image().pixel(5 + canvas.textWidth("Hi"), 5), qRgb(255, 255, 255));
}

TEST(QImageCanvasText, ProportionalWidthsFollowTheFontAndItsSize) {
  QImageCanvas canvas(100, 40, QImageCanvas::TextLayout::Proportional);
  canvas.setFontName("Tahoma");
  canvas.setFontSize(10);
  const int narrow = canvas.textWidth("iiii");
  // The same number of characters measures differently by letter and by size, which a fixed cell
  // would not give.
  EXPECT_LT(narrow, canvas.textWidth("WWWW"));
  canvas.setFontSize(14);
  EXPECT_GT(canvas.textWidth("iiii"), narrow);
}

// The window repaints only what the canvas reports; a pixel outside it would
// stay stale on the screen.
TEST(QImageCanvasText, ReportsEveryPixelItChanged) {
  for (const auto layout : {QImageCanvas::TextLayout::Grid, QImageCanvas::TextLayout::Proportional}) {
    // The 223 characters from bytes 0x21 to 0xFF are drawn on a 4000-pixel-wide canvas, and the
    // callback unites every area the canvas reports.
    QImageCanvas canvas(4000, 60, layout);
    canvas.setFontName("Tahoma");
    canvas.setFontSize(14);
    const QImage before = canvas.image();
    QRect painted;
    canvas.onPainted([&painted](const QRect& area) { painted = painted.united(area); });
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.setFontColor(rgb(0, 0, 0));
    std::string all;
    for (int byte = 0x21; byte <= 0xFF; ++byte) all.push_back(static_cast<char>(byte));
    canvas.drawText(50, 10, all);
    canvas.drawRectangle(5, 40, 30, 55);

    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        if (before.pixel(x, y) == canvas.image().pixel(x, y)) continue;
        ++changed;
        // Any changed pixel outside the union of reported areas fails the test, naming its
        // position.
        EXPECT_TRUE(painted.contains(x, y)) << x << "," << y;
      }
    }
    EXPECT_GT(changed, 0);
  }
}

}  // namespace
}  // namespace corvane
