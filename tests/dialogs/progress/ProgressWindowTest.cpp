// The Progress window's pieces from a small history: the players, the
// chart's points by day, the period, the totals, the keys' colours with
// their figures, the characters the layout lacks and the weakest ones.
#include "dialogs/progress/ProgressWindow.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QTemporaryDir>

#include "engine/GameRecord.h"
#include "history/HistoryDatabase.h"
#include "toolkit/ColorScience.h"

namespace corvane::testing {
namespace {

std::int64_t localMs(int day, int hour) { return QDateTime(QDate(2024, 3, day), QTime(hour, 0)).toMSecsSinceEpoch(); }

// One stage: wordKeys keys within words in a minute, `correct` of 100 keys
// right; q typed 4 times of which 1 wrong (25 %), a 20 times never wrong,
// the Cyrillic zhe, which no Western key types, 5 times.
GameRecord gameOf(const std::string& player, std::int64_t startedAtMs, std::uint32_t wordKeys,
                  std::uint32_t correct) {
  GameRecord game;
  game.playerName = player;
  game.startedAtMs = startedAtMs;
  game.endedAtMs = startedAtMs + 60000;
  game.startStage = 1;
  game.stageReached = 2;
  game.score = wordKeys * 10;
  game.wordSource = "01.txt";
  StageStatistics stage;
  stage.stage = 1;
  stage.wordKeys = wordKeys;
  stage.wordKeysMs = 60000;
  stage.keys = 100;
  stage.correctKeys = correct;
  stage.wordsTyped = 20;
  stage.playedMs = 60000;
  game.stages = {stage};
  game.keys[U'q'] = KeyCounts{3, 1, {{U'w', 1}}, 900, 3};
  game.keys[U'a'] = KeyCounts{20, 0, {}, 2000, 20};
  game.keys[U'\u0436'] = KeyCounts{5, 0, {}, 0, 0};
  return game;
}

class ProgressWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(history.open(), HistoryDatabase::Status::Ready);
    history.record(gameOf("Ann", localMs(1, 10), 200, 90));  // 40 WPM, 90 %
    history.record(gameOf("Ann", localMs(1, 11), 300, 96));  // 60 WPM, 96 %
    history.record(gameOf("Ann", localMs(2, 9), 250, 92));   // 50 WPM, 92 %
    history.record(gameOf("Ann", localMs(5, 9), 250, 92));
    history.record(gameOf("Bob", localMs(2, 9), 100, 50));
    window.nowMs = [] { return localMs(5, 12); };
  }

  QTemporaryDir folder;
  HistoryDatabase history{folder.filePath(QStringLiteral("history.sqlite"))};
  ProgressWindow window{history};
};

TEST_F(ProgressWindowTest, ShowsTheChosenPlayersDaysAsPoints) {
  window.resize(1000, 700);
  window.showPlayer(QStringLiteral("Ann"));
  EXPECT_EQ(window.players(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}));
  EXPECT_EQ(window.player(), QStringLiteral("Ann"));
  const ProgressChart& chart = window.chart();
  // 1 March: best 60, median 50 words a minute; 2 and 5 March: 50. The
  // axis takes four steps of 20, to 80 (four of 10 fall short). The days
  // lie by date: 2 March a quarter of the way from 1 March to 5 March.
  EXPECT_DOUBLE_EQ(chart.speedTop(), 80.0);
  const QRectF plot = chart.speedPlot();
  EXPECT_DOUBLE_EQ(chart.speedPoint(0, true).x(), plot.left());
  EXPECT_DOUBLE_EQ(chart.speedPoint(1, true).x(), plot.left() + plot.width() / 4);
  EXPECT_DOUBLE_EQ(chart.speedPoint(2, true).x(), plot.right());
  EXPECT_DOUBLE_EQ(chart.speedPoint(0, true).y(), plot.bottom() - plot.height() * 60.0 / 80.0);
  EXPECT_DOUBLE_EQ(chart.speedPoint(0, false).y(), plot.bottom() - plot.height() * 50.0 / 80.0);
  EXPECT_DOUBLE_EQ(chart.speedPoint(2, false).y(), chart.speedPoint(0, false).y());
  // Accuracy from 90 % up: 1 March best 96 %, median 93 %.
  EXPECT_DOUBLE_EQ(chart.accuracyBottom(), 0.9);
  const QRectF accuracy = chart.accuracyPlot();
  EXPECT_NEAR(chart.accuracyPoint(0, true).y(), accuracy.bottom() - accuracy.height() * 0.6, 1e-9);
  EXPECT_NEAR(chart.accuracyPoint(0, false).y(), accuracy.bottom() - accuracy.height() * 0.3, 1e-9);
  EXPECT_TRUE(window.totalsText().startsWith(QStringLiteral("Games played: 4    Time spent typing: 4 min    "
                                                            "Words typed: 80")))
      << window.totalsText().toStdString();
  EXPECT_TRUE(window.totalsText().contains(QStringLiteral("Best game: 3000 points, stage 2")));

  window.setPeriod(ProgressPeriod::Week);
  window.showPlayer(QStringLiteral("Bob"));
  EXPECT_TRUE(window.totalsText().startsWith(QStringLiteral("Games played: 1 ")));
  window.nowMs = [] { return localMs(12, 12); };  // the week from 5 March, noon
  window.setPeriod(ProgressPeriod::Week);
  EXPECT_TRUE(window.totalsText().startsWith(QStringLiteral("Games played: 0 "))) << "Bob played 10 days ago";
}

// Over Ann's four games: q 16 tries, 4 wrong, the worst; a never wrong. By
// time, a is the fastest (100 ms) and q the slowest (300 ms).
TEST_F(ProgressWindowTest, ColoursEachKeyFromBestToWorstAndListsWhatTheLayoutLacks) {
  window.showPlayer(QStringLiteral("Ann"));
  auto& keyboard = const_cast<KeyboardPicture&>(window.keyboard());
  keyboard.setLayout(keyboardLayouts()[0]);
  keyboard.setColouring(KeyboardPicture::Colouring::ByErrors);
  EXPECT_EQ(keyboard.colorOf(U'q'), KeyboardPicture::rampColor(1.0));
  EXPECT_EQ(keyboard.colorOf(U'Q'), KeyboardPicture::rampColor(1.0)) << "a key sums its shifted character";
  EXPECT_EQ(keyboard.colorOf(U'a'), KeyboardPicture::rampColor(0.0));
  EXPECT_EQ(keyboard.colorOf(U'z'), KeyboardPicture::kNoFiguresColor);
  EXPECT_EQ(keyboard.figuresOf(U'q'), QStringLiteral("q Q: 16 typed, 4 wrong (25 %); 300 ms after the key before"));
  EXPECT_EQ(keyboard.unplacedCharacters(), QStringList{QStringLiteral("ж: 20 typed, 0 wrong")});
  keyboard.setColouring(KeyboardPicture::Colouring::ByTime);
  EXPECT_EQ(keyboard.colorOf(U'q'), KeyboardPicture::rampColor(1.0));
  EXPECT_EQ(keyboard.colorOf(U'a'), KeyboardPicture::rampColor(0.0));

  keyboard.setColouring(KeyboardPicture::Colouring::ByErrors);
  keyboard.setLayout(keyboardLayouts()[8]);  // Russian
  EXPECT_FALSE(keyboard.colorOf(U'q').isValid());
  EXPECT_EQ(keyboard.colorOf(U'\u0436'), KeyboardPicture::rampColor(0.0));
  EXPECT_TRUE(window.weakestText().contains(QStringLiteral("q: 1 in 4 typed wrong")))
      << window.weakestText().toStdString();
}

// Ann practises q on 5 March (20 tries, 1 wrong, 200 ms each) after a game
// that morning (4 tries, 1 wrong, 300 ms): since that day 24 tries, 2 wrong
// (8 %), 4700 ms over 22 keys (214 ms); before it, on 1 and 2 March, 12
// tries, 3 wrong (25 %), 300 ms. Weighed as a weakness: 10 x (0.083 - 0.25)
// + 2 x (214 / 300 - 1) = -2.2, better.
TEST_F(ProgressWindowTest, TellsHowTheLatestPracticesCharactersWentSinceThePracticeBegan) {
  window.showPlayer(QStringLiteral("Ann"));
  EXPECT_EQ(window.practiceText(), QString()) << "no practice yet";
  GameRecord practice = gameOf("Ann", localMs(5, 10), 250, 92);
  practice.practice = true;
  practice.trainedCharacters.push_back(U'q');
  practice.keys[U'q'] = KeyCounts{19, 1, {{U'w', 1}}, 3800, 19};
  history.record(practice);
  window.showPlayer(QStringLiteral("Ann"));
  const QString day = QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat);
  EXPECT_EQ(window.practiceText(),
            QStringLiteral("Practised: q since %1: 25 % wrong \u2192 8 %, 300 \u2192 214 ms, better").arg(day));
  window.showPlayer(QStringLiteral("Bob"));
  EXPECT_EQ(window.practiceText(), QString()) << "Bob never practised";
}

// The ramp darkens from each step to the next for normal vision and the
// three dichromacies, so its order reads without hue.
TEST(KeyColours, DarkenStepByStepInEveryColourVision) {
  for (const ColorVision vision :
       {ColorVision::Normal, ColorVision::Protanopia, ColorVision::Deuteranopia, ColorVision::Tritanopia}) {
    double lighter = 0.0;
    for (int step = 0; step <= 4; ++step) {
      const QColor c = KeyboardPicture::rampColor(step / 4.0);
      const Color seen = simulateVision(rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                                            static_cast<std::uint8_t>(c.blue())),
                                        vision);
      const double lightness = toLab(seen).l;
      if (step > 0) {
        EXPECT_LT(lightness, lighter - 10.0) << "vision " << static_cast<int>(vision) << ", step " << step;
      }
      lighter = lightness;
    }
  }
}

}  // namespace
}  // namespace corvane::testing
