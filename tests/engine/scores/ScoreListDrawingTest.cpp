// The score list shows a cleared surface, red headers and one row per entry,
// each text centred on its column, the best entry in blue, the player's own
// entry bold between two marks; its colours stay apart for every vision.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/scores/ScoreListDrawing.h"
#include "toolkit/ColorScience.h"
#include "toolkit/headless/RecordingCanvas.h"

namespace corvane {
namespace {

constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kBlue = rgb(0, 70, 200);
constexpr Color kBlack = rgb(0, 0, 0);

ScoreTable tableOf(int entries) {
  ScoreTable table;
  for (int n = 1; n <= entries; ++n) {
    table[n] = {"P" + std::to_string(n), static_cast<std::uint8_t>(n), static_cast<std::uint32_t>(1000 - n)};
  }
  table.count = static_cast<std::uint8_t>(entries);
  return table;
}

// The texts drawn with their top at y.
std::vector<RecordingCanvas::Text> rowAt(const RecordingCanvas& canvas, int y) {
  std::vector<RecordingCanvas::Text> row;
  for (const auto& text : canvas.texts()) {
    if (text.y == y) row.push_back(text);
  }
  return row;
}

// Each text of a row with its left edge, in the row's colour and Tahoma size.
void expectRow(const std::vector<RecordingCanvas::Text>& row,
               const std::vector<std::pair<std::string, int>>& expected, Color color, int fontSize) {
  ASSERT_EQ(row.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(row[i].text, expected[i].first);
    EXPECT_EQ(row[i].x, expected[i].second) << row[i].text;
    EXPECT_EQ(row[i].color, color);
    EXPECT_EQ(row[i].fontName, "Tahoma");
    EXPECT_EQ(row[i].fontSize, fontSize);
  }
}

TEST(ScoreListDrawing, ErasesTheWholeSurfaceInWhiteBeforeDrawing) {
  RecordingCanvas canvas(276, 444);
  drawScoreList(tableOf(3), canvas, 0);

  ASSERT_FALSE(canvas.rects().empty());
  const auto& erase = canvas.rects().front();
  EXPECT_EQ((std::array{erase.left, erase.top, erase.right, erase.bottom}), (std::array{0, 0, 276, 444}));
  EXPECT_EQ(erase.brushStyle, BrushStyle::Solid);
  EXPECT_EQ(erase.brush, rgb(255, 255, 255));
  EXPECT_EQ(erase.pen, rgb(255, 255, 255));
}

TEST(ScoreListDrawing, HeadersAreRedTahoma14CentredOnTheirColumns) {
  RecordingCanvas canvas(276, 444);
  drawScoreList(tableOf(0), canvas, 0);

  // Every character counts 14 pixels wide on the recording canvas.
  expectRow(rowAt(canvas, 10), {{"P", 20 - 7}, {"Name", 80 - 28}, {"Stage", 150 - 35}, {"Score", 220 - 35}},
            kRed, 14);
  EXPECT_EQ(canvas.texts().size(), 4u);
}

TEST(ScoreListDrawing, OneEntryIsOneBlueRowAtY38) {
  ScoreTable table;
  table[1] = {"Ann", 13, 2500};
  table.count = 1;
  RecordingCanvas canvas(276, 444);
  drawScoreList(table, canvas, 0);

  expectRow(rowAt(canvas, 38), {{"1", 20 - 5}, {"Ann", 80 - 15}, {"13", 150 - 10}, {"2500", 220 - 20}},
            kBlue, 10);
  EXPECT_EQ(canvas.texts().size(), 8u);
}

TEST(ScoreListDrawing, TwentyEntriesRunDownToY380WithOnlyTheBestInBlue) {
  RecordingCanvas canvas(276, 444);
  drawScoreList(tableOf(20), canvas, 0);

  for (int n = 1; n <= 20; ++n) {
    const auto row = rowAt(canvas, 18 * n + 20);
    ASSERT_EQ(row.size(), 4u) << "entry " << n;
    EXPECT_EQ(row[0].text, std::to_string(n));
    EXPECT_EQ(row[1].text, "P" + std::to_string(n));
    for (const auto& text : row) EXPECT_EQ(text.color, n == 1 ? kBlue : kBlack) << "entry " << n;
  }
  EXPECT_EQ(canvas.texts().back().y, 380);
  EXPECT_EQ(canvas.texts().size(), 4u + 80u);
}

TEST(ScoreListDrawing, ScoresAboveTheSignedRangeShowAsPositiveNumbers) {
  ScoreTable table;
  table[1] = {"Max", 255, 4294967295u};
  table[2] = {"Half", 1, 2147483648u};
  table.count = 2;
  RecordingCanvas canvas(276, 444);
  drawScoreList(table, canvas, 0);

  EXPECT_EQ(rowAt(canvas, 38)[3].text, "4294967295");
  EXPECT_EQ(rowAt(canvas, 38)[2].text, "255");
  EXPECT_EQ(rowAt(canvas, 56)[3].text, "2147483648");
}

TEST(ScoreListDrawing, AnEmptyNameLeavesTheRestOfItsRow) {
  ScoreTable table;
  table[1] = {"", 3, 70};
  table.count = 1;
  RecordingCanvas canvas(276, 444);
  drawScoreList(table, canvas, 0);

  const auto row = rowAt(canvas, 38);
  ASSERT_EQ(row.size(), 4u);
  EXPECT_EQ(row[0].text, "1");
  EXPECT_EQ(row[1].text, "");
  EXPECT_EQ(row[1].x, 80);
  EXPECT_EQ(row[2].text, "3");
  EXPECT_EQ(row[3].text, "70");
}

// Half of an odd width is rounded toward zero.
class SevenPixelCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  int textWidth(const std::string& text) const override { return 7 * static_cast<int>(text.size()); }
};

TEST(ScoreListDrawing, CentringDropsTheHalfPixelOfAnOddWidth) {
  SevenPixelCanvas canvas(276, 444);
  drawScoreList(tableOf(0), canvas, 0);

  const auto headers = rowAt(canvas, 10);
  ASSERT_EQ(headers.size(), 4u);
  EXPECT_EQ(headers[0].x, 20 - 3);   // "P": 7 wide
  EXPECT_EQ(headers[1].x, 80 - 14);  // "Name": 28 wide
  EXPECT_EQ(headers[2].x, 150 - 17); // "Stage": 35 wide
}

TEST(ScoreListDrawing, ThePlayersOwnEntryIsBoldBetweenTwoMarksInItsRanksColour) {
  struct Case {
    int marked;
    Color color;
  };
  for (const Case& c : {Case{1, kBlue}, Case{3, kBlack}, Case{20, kBlack}}) {
    RecordingCanvas canvas(276, 444);
    drawScoreList(tableOf(20), canvas, c.marked);
    for (int n = 1; n <= 20; ++n) {
      const auto row = rowAt(canvas, 18 * n + 20);
      const bool own = n == c.marked;
      ASSERT_EQ(row.size(), own ? 6u : 4u) << "entry " << n;
      for (const auto& text : row) {
        EXPECT_EQ(text.bold, own) << "entry " << n << " " << text.text;
        EXPECT_EQ(text.color, n == 1 ? kBlue : kBlack) << "entry " << n;
      }
      if (!own) continue;
      EXPECT_EQ(row[0].text, std::to_string(n));
      // The marks stand outside the columns; every character counts 10
      // pixels wide here.
      EXPECT_EQ(row[4].text, "»");
      EXPECT_EQ(row[4].x, 2);
      EXPECT_EQ(row[5].text, "«");
      EXPECT_EQ(row[5].x, 274 - 10);
    }
    for (const auto& header : rowAt(canvas, 10)) EXPECT_FALSE(header.bold);
  }
  RecordingCanvas canvas(276, 444);
  drawScoreList(tableOf(20), canvas, 0);
  for (const auto& text : canvas.texts()) EXPECT_FALSE(text.bold) << text.text << " with no entry marked";
}

// The headers, the best entry and the others, and the white surface behind
// them, stay apart by a colour difference of at least 10 (CIEDE2000) for
// normal vision and under protanopia, deuteranopia and tritanopia: the
// classic green best entry beside red headers is only 7.7 apart under
// protanopia.
TEST(ScoreListDrawing, ItsColoursStayApartForEveryVision) {
  struct Named {
    const char* name;
    Color color;
  };
  const Named colours[] = {{"headers", kScoreHeaderColor},
                           {"best entry", kBestScoreColor},
                           {"other entries", kScoreRowColor},
                           {"surface", kScoreSurfaceColor}};
  EXPECT_EQ(kScoreHeaderColor, kRed);
  EXPECT_EQ(kBestScoreColor, kBlue);
  EXPECT_EQ(kScoreRowColor, kBlack);
  for (const ColorVision vision :
       {ColorVision::Normal, ColorVision::Protanopia, ColorVision::Deuteranopia, ColorVision::Tritanopia}) {
    for (std::size_t one = 0; one < std::size(colours); ++one) {
      for (std::size_t other = one + 1; other < std::size(colours); ++other) {
        const Lab first = toLab(simulateVision(toLinear(colours[one].color), vision));
        const Lab second = toLab(simulateVision(toLinear(colours[other].color), vision));
        EXPECT_GE(deltaE2000(first, second), 10.0)
            << colours[one].name << " and " << colours[other].name << " under vision " << static_cast<int>(vision);
      }
    }
  }
}

}  // namespace
}  // namespace corvane
