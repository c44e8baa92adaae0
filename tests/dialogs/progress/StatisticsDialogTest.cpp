// The statistics dialog shows the game it is given, row by row with a total,
// both speeds of each stage, no figures for a stage that has not run, says
// so when there is no game yet, and its chart draws the bars and the speed
// lines in proportion and leaves out a stage that has not run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <array>

#include "app/MainWindow.h"
#include "dialogs/progress/StatisticsDialog.h"

namespace corvane {
namespace {

using Row = std::array<QString, 6>;

// A word of this many keys, one every stepMs, from atMs on.
void typeWord(TypingStatistics& statistics, int keys, std::int64_t atMs, std::int64_t stepMs) {
  statistics.lockingKey(U'c', atMs);
  for (int key = 1; key < keys; ++key) statistics.wordKey(U'a', atMs + key * stepMs);
  statistics.wordTyped("cat");
}

// Stage 5: 30 of 40 keys right in a minute, a word of 30 keys typed one key
// every 100 ms; stage 6: 10 of 10 in half a minute, one key every 200 ms;
// stage 7 has only just begun.
TypingStatistics threeStages() {
  TypingStatistics statistics;
  statistics.startGame();
  statistics.startStage(5);
  typeWord(statistics, 30, 0, 100);
  for (int i = 0; i < 2; ++i) statistics.wordTyped("cat");
  statistics.wordMissed("dog");
  for (int i = 0; i < 10; ++i) statistics.mistake(std::nullopt, U'x');
  statistics.played(60000);
  statistics.startStage(6);
  typeWord(statistics, 10, 0, 200);
  statistics.wordMissed("dog");
  statistics.wordMissed("dog");
  statistics.played(30000);
  statistics.startStage(7);
  return statistics;
}

Row rowOf(const QTableWidget& table, int row) {
  Row cells;
  for (int column = 0; column < 6; ++column) cells[static_cast<std::size_t>(column)] = table.item(row, column)->text();
  return cells;
}

// Shows the dialog, lets the check look at it while it is up, then closes it
// with OK.
template <typename Check>
void showAndLook(StatisticsDialog& dialog, const TypingStatistics& statistics, Check check) {
  bool looked = false;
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
  showAndLook(dialog, threeStages(), [&] {
    EXPECT_EQ(dialog.windowTitle(), "Statistics");
    EXPECT_FALSE(dialog.noGameLabel().isVisible());
    EXPECT_TRUE(dialog.chart().isVisible());
    const QTableWidget& table = dialog.table();
    ASSERT_TRUE(table.isVisible());
    ASSERT_EQ(table.rowCount(), 4);
    // Typing speed: 29 keys in 2.9 s are 600 keys, 120 words a minute; 9
    // keys in 1.8 s are 60 words a minute; 38 keys in 4.7 s are 97.0.
    EXPECT_EQ(rowOf(table, 0), (Row{"5", "3", "1", "120.0", "6.0", "75.0 %"}));
    EXPECT_EQ(rowOf(table, 1), (Row{"6", "1", "2", "60.0", "4.0", "100.0 %"}));
    EXPECT_EQ(rowOf(table, 2), (Row{"7", "0", "0", "\u2013", "\u2013", "\u2013"}));
    EXPECT_EQ(rowOf(table, 3), (Row{"Total", "4", "3", "97.0", "5.3", "80.0 %"}));
    EXPECT_TRUE(table.item(3, 0)->font().bold());
    EXPECT_FALSE(table.item(0, 0)->font().bold());
  });
}

TEST(StatisticsDialog, SaysNoGameWasPlayedInsteadOfAnEmptyTable) {
  StatisticsDialog dialog(nullptr);
  showAndLook(dialog, threeStages(), [] {});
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
  chart.setStages(std::move(stages));
  chart.resize(size);
  return chart.grab().toImage();
}

TEST(StatisticsChart, DrawsTheBarsInProportionAndTheSpeedLine) {
  StatisticsChart chart;
  StageStatistics moreTyped{1, 12, 3, 60, 70, 60000, 48, 9600};
  StageStatistics moreMissed{2, 2, 9, 10, 20, 60000, 8, 3200};

  QImage image = paint(chart, {moreTyped}, chart.sizeHint());
  EXPECT_GT(pixelsOf(image, StatisticsChart::kHitColor), 2 * pixelsOf(image, StatisticsChart::kEscapeColor));
  EXPECT_GT(pixelsOf(image, StatisticsChart::kSpeedColor), 0u);
  EXPECT_GT(pixelsOf(image, StatisticsChart::kNetRateColor), 0u);

  image = paint(chart, {moreMissed}, chart.sizeHint());
  EXPECT_GT(pixelsOf(image, StatisticsChart::kEscapeColor), 2 * pixelsOf(image, StatisticsChart::kHitColor));
}

TEST(StatisticsChart, PaintsNothingButItsGroundWithoutAGameAndSurvivesOddShapes) {
  StatisticsChart chart;
  const QImage empty = paint(chart, {}, chart.sizeHint());
  EXPECT_EQ(pixelsOf(empty, Qt::white), static_cast<std::size_t>(empty.width() * empty.height()));

  std::vector<StageStatistics> longGame(60);
  for (std::size_t i = 0; i < longGame.size(); ++i) longGame[i] = {std::uint16_t(i + 1), 0, 0, 0, 0, 50, 0, 0};
  longGame[30] = {31, 4000000000u, 1, 4000000000u, 4000000000u, 1, 4000000000u, 1};
  for (const QSize size : {QSize(640, 320), QSize(12, 8), QSize(1, 1)}) {
    const QImage image = paint(chart, longGame, size);
    EXPECT_EQ(image.size(), size);
  }
  const QImage image = paint(chart, longGame, QSize(640, 320));
  EXPECT_GT(pixelsOf(image, StatisticsChart::kHitColor), pixelsOf(image, StatisticsChart::kEscapeColor));
}

// A stage that has only just begun would pull the speed lines down to 0.
TEST(StatisticsChart, LeavesOutAStageThatHasNotRun) {
  StatisticsChart chart;
  const StageStatistics ran{1, 12, 3, 60, 70, 60000, 48, 9600};
  const StageStatistics justBegun{2, 0, 0, 0, 0, 0, 0, 0};
  const QImage withoutIt = paint(chart, {ran}, chart.sizeHint());
  EXPECT_EQ(paint(chart, {ran, justBegun}, chart.sizeHint()), withoutIt);
  StageStatistics shortRun = justBegun;
  shortRun.playedMs = 50;
  EXPECT_NE(paint(chart, {ran, shortRun}, chart.sizeHint()), withoutIt) << "a stage that ran one tick is shown";
}

}  // namespace
}  // namespace corvane
