/*
 * Paints the score list onto a canvas: the surface is erased, the header row is drawn in the
 * larger font, then each entry up to the table's count is drawn as a row in the smaller font.
 * Every text is centred by moving it left by half its measured width, and the marked entry is
 * drawn as a normal row with bold switched on around it and a mark added on each side.
 */
#include "engine/scores/ScoreListDrawing.h"

#include <algorithm>
#include <string>

namespace corvane {

namespace {

constexpr int kHeaderSize = 14;
constexpr int kRowSize = 10;
constexpr int kHeaderTop = 10;

// Column centres: position, name, stage, score.
constexpr int kPositionColumn = 20;
constexpr int kNameColumn = 80;
constexpr int kStageColumn = 150;
constexpr int kScoreColumn = 220;
// Where the marks of the player's entry stand: left of the position, right
// of the score.
constexpr int kLeftMarkLeft = 2;
constexpr int kRightMarkRight = 274;

// Rows step 18 pixels down from 20, so entry 1 sits at 38 and entry 2 at 56, well below the header
// at 10.
int rowTop(int entry) { return 18 * entry + 20; }

void erase(Canvas& canvas) {
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.setBrushColor(kScoreSurfaceColor);
  canvas.setPenColor(kScoreSurfaceColor);
  // Pen and brush both take the surface colour, so the rectangle's outline leaves no edge of
  // another colour.
  canvas.drawRectangle(0, 0, canvas.width(), canvas.height());
}

void drawCentred(Canvas& canvas, int centre, int top, const std::string& text) {
  canvas.drawText(centre - canvas.textWidth(text) / 2, top, text);
}

void drawEntry(Canvas& canvas, int entry, const ScoreEntry& result) {
  const int top = rowTop(entry);
  drawCentred(canvas, kPositionColumn, top, std::to_string(entry));
  drawCentred(canvas, kNameColumn, top, result.name);
  drawCentred(canvas, kStageColumn, top, std::to_string(result.stage));
  drawCentred(canvas, kScoreColumn, top, std::to_string(result.score));
}

void drawOwnEntry(Canvas& canvas, int entry, const ScoreEntry& result) {
  canvas.setFontBold(true);
  drawEntry(canvas, entry, result);
  const int top = rowTop(entry);
  canvas.drawText(kLeftMarkLeft, top, kOwnEntryMarkLeft);
  // The right mark is measured so that its right edge meets 274 whatever its width.
  canvas.drawText(kRightMarkRight - canvas.textWidth(kOwnEntryMarkRight), top, kOwnEntryMarkRight);
  // Bold goes off again so the rows after the marked one are drawn plain.
  canvas.setFontBold(false);
}

}  // namespace

void drawScoreList(const ScoreTable& table, Canvas& canvas, int markedEntry) {
  erase(canvas);
  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.setFontName("Tahoma");
  canvas.setFontBold(false);
  canvas.setFontSize(kHeaderSize);
  canvas.setFontColor(kScoreHeaderColor);
  drawCentred(canvas, kPositionColumn, kHeaderTop, "P");
  drawCentred(canvas, kNameColumn, kHeaderTop, "Name");
  drawCentred(canvas, kStageColumn, kHeaderTop, "Stage");
  drawCentred(canvas, kScoreColumn, kHeaderTop, "Score");

  canvas.setFontSize(kRowSize);
  // A count above kMaxEntries is cut to it; ranks start at 1, so a markedEntry of 0 matches no
  // row.
  const int shown = std::min<int>(table.count, ScoreTable::kMaxEntries);
  for (int entry = 1; entry <= shown; ++entry) {
    canvas.setFontColor(entry == 1 ? kBestScoreColor : kScoreRowColor);
    if (entry == markedEntry) {
      drawOwnEntry(canvas, entry, table[entry]);
    } else {
      drawEntry(canvas, entry, table[entry]);
    }
  }
}

}  // namespace corvane
