// The statistics dialog shows the game it is given, row by row with a total,
// says so when there is no game yet, and its chart draws the bars and the
// speed line in proportion.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <array>

#include "ui/MainWindow.h"
#include "ui/StatisticsDialog.h"

namespace corvane {
namespace {

using Row = std::array<QString, 5>;

// Stage 5: 30 of 40 keys right in a minute; stage 6: 10 of 10 in half a
// minute.
TypingStatistics twoStages() {
  // The key counts give the accuracies in the table: 30 of 40 is 75.0 %, 10 of 10 is 100.0 %, and
  // 40 of 50 is 80.0 % in the total. The speeds 6.0, 4.0 and 5.3 match right keys per minute
  // divided by five: 30 in one minute, 10 in half a minute, and 40 in one and a half minutes.
  TypingStatistics statistics;
  statistics.startGame();
  statistics.startStage(5);
  for (int i = 0; i < 3; ++i) statistics.wordTyped();
  statistics.wordMissed();
  for (int i = 0; i < 40; ++i) statistics.key(i < 30);
  statistics.played(60000);
  statistics.startStage(6);
  statistics.wordTyped();
  statistics.wordMissed();
  statistics.wordMissed();
  for (int i = 0; i < 10; ++i) statistics.key(true);
  statistics.played(30000);
  return statistics;
}

Row rowOf(const QTableWidget& table, int row) {
  Row cells;
  // Reads the five columns of one row as text. Every cell of the row must hold an item.
  for (int column = 0; column < 5; ++column) cells[static_cast<std::size_t>(column)] = table.item(row, column)->text();
  return cells;
}

// Shows the dialog, lets the check look at it while it is up, then closes it
// with OK.
template <typename Check>
void showAndLook(StatisticsDialog& dialog, const TypingStatistics& statistics, Check check) {
  bool looked = false;
  // The zero-delay timer fires once showModal is running, so the check sees the dialog while it is
  // up. Clicking OK then closes it, and the expectations after showModal find it hidden and the
  // check done.
  QTimer::singleShot(0, &dialog, [&] {
    check();
    looked = true;
    dialog.okButton().click();
  });
  dialog.showModal(statistics);
  EXPECT_TRUE(looked);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(StatisticsDialog, ShowsEachStageAndTheTotal) {
  StatisticsDialog dialog(nullptr);
  showAndLook(dialog, twoStages(), [&] {
    EXPECT_EQ(dialog.windowTitle(), "Statistics");
    EXPECT_FALSE(dialog.noGameLabel().isVisible());
    EXPECT_TRUE(dialog.chart().isVisible());
    const QTableWidget& table = dialog.table();
    ASSERT_TRUE(table.isVisible());
    // The table has one row for each of the two stages plus the total row. Only the total row is
    // bold.
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(rowOf(table, 0), (Row{"5", "3", "1", "6.0", "75.0 %"}));
    EXPECT_EQ(rowOf(table, 1), (Row{"6", "1", "2", "4.0", "100.0 %"}));
    EXPECT_EQ(rowOf(table, 2), (Row{"Total", "4", "3", "5.3", "80.0 %"}));
    EXPECT_TRUE(table.item(2, 0)->font().bold());
    EXPECT_FALSE(table.item(0, 0)->font().bold());
  });
}

TEST(StatisticsDialog, SaysNoGameWasPlayedInsteadOfAnEmptyTable) {
  StatisticsDialog dialog(nullptr);
  // A game is shown first, so the empty statistics must also clear the rows that game left in the
  // table.
  showAndLook(dialog, twoStages(), [] {});
  showAndLook(dialog, TypingStatistics{}, [&] {
    EXPECT_TRUE(dialog.noGameLabel().isVisible());
    EXPECT_TRUE(dialog.noGameLabel().text().startsWith("No game has been played yet."));
    EXPECT_FALSE(dialog.table().isVisible());
    EXPECT_FALSE(dialog.chart().isVisible());
    EXPECT_EQ(dialog.table().rowCount(), 0) << "nothing is left of the game shown before";
  });
}

TEST(StatisticsDialog, OpensFromTheGameMenu) {
  MainWindow window(1);
  bool shown = false;
  // The menu click does not come back while the dialog is up. So the dialog is looked up as the
  // active modal widget from a timer set before the click, and is closed from there.
  QTimer::singleShot(0, &window, [&] {
    auto* dialog = dynamic_cast<StatisticsDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->noGameLabel().isVisible();
    dialog->okButton().click();
  });
  window.game().menu.statistics.click();
  EXPECT_TRUE(shown);
}

std::size_t pixelsOf(const QImage& image, const QColor& color) {
  std::size_t count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color;
  }
  return count;
}

QImage paint(StatisticsChart& chart, std::vector<StageStatistics> stages, QSize size) {
  // The stages are set before the resize, and the grab is taken at the size asked for.
  chart.setStages(std::move(stages));
  chart.resize(size);
  return chart.grab().toImage();
}

TEST(StatisticsChart, DrawsTheBarsInProportionAndTheSpeedLine) {
  StatisticsChart chart;
  // 12 against 3 and 2 against 9 are both more than two to one. So bars drawn in proportion give
  // the larger colour more than twice the pixels of the smaller.
  StageStatistics moreTyped{1, 12, 3, 60, 70, 60000};
  StageStatistics moreMissed{2, 2, 9, 10, 20, 60000};

  QImage image = paint(chart, {moreTyped}, chart.sizeHint());
  EXPECT_GT(pixelsOf(image, StatisticsChart::kHitColor), 2 * pixelsOf(image, StatisticsChart::kEscapeColor));
  EXPECT_GT(pixelsOf(image, StatisticsChart::kSpeedColor), 0u);

  image = paint(chart, {moreMissed}, chart.sizeHint());
  EXPECT_GT(pixelsOf(image, StatisticsChart::kEscapeColor), 2 * pixelsOf(image, StatisticsChart::kHitColor));
}

TEST(StatisticsChart, PaintsNothingButItsGroundWithoutAGameAndSurvivesOddShapes) {
  StatisticsChart chart;
  const QImage empty = paint(chart, {}, chart.sizeHint());
  // With no stages, every pixel of the chart is white.
  EXPECT_EQ(pixelsOf(empty, Qt::white), static_cast<std::size_t>(empty.width() * empty.height()));

  // The game has sixty stages with zero figures, except stage 31, which carries 4000000000 in
  // three fields and 1 in the last. At sizes down to 1 x 1, the chart must still paint an image of
  // exactly the size asked for.
  std::vector<StageStatistics> longGame(60);
  for (std::size_t i = 0; i < longGame.size(); ++i) longGame[i] = {std::uint16_t(i + 1), 0, 0, 0, 0, 0};
  longGame[30] = {31, 4000000000u, 1, 4000000000u, 4000000000u, 1};
  for (const QSize size : {QSize(640, 320), QSize(12, 8), QSize(1, 1)}) {
    const QImage image = paint(chart, longGame, size);
    EXPECT_EQ(image.size(), size);
  }
  // Back at 640 x 320, the hit colour must still outnumber the escape colour on that one uneven
  // stage.
  const QImage image = paint(chart, longGame, QSize(640, 320));
  EXPECT_GT(pixelsOf(image, StatisticsChart::kHitColor), pixelsOf(image, StatisticsChart::kEscapeColor));
}

}  // namespace
}  // namespace corvane
