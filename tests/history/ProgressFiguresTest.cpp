// What the Progress window shows, from a small history: a day's best and
// median game, a period's totals, and the weakest characters in words.
#include "history/ProgressFigures.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "HistoryFiles.h"

namespace corvane::testing {
namespace {

std::int64_t localMs(int day, int hour) {
  return QDateTime(QDate(2024, 3, day), QTime(hour, 0)).toMSecsSinceEpoch();
}

// A game of one stage: wordKeys keys within words in a minute (wordKeys / 5
// words a minute) and `correct` of 100 keys right.
GameRecord gameOf(std::int64_t startedAtMs, std::uint32_t wordKeys, std::uint32_t correct, std::uint32_t score) {
  GameRecord game = sampleGame("Ann", startedAtMs);
  game.stages.resize(1);
  game.stages[0].wordKeys = wordKeys;
  game.stages[0].wordKeysMs = 60000;
  game.stages[0].keys = 100;
  game.stages[0].correctKeys = correct;
  game.stages[0].wordsTyped = 10;
  game.stages[0].playedMs = 90000;
  game.score = score;
  return game;
}

class ProgressFromHistory : public HistoryFolder {};

// 1 March: 40, 60 and 50 words a minute, 90, 95 and 80 % right: best 60
// and 95 %, median 50 and 90 %. 2 March (the first game just before
// midnight, local time): 30 and 50, median 40; 85 and 70 %, median 77.5 %.
TEST_F(ProgressFromHistory, ADaysBestAndMedianGameAndThePeriodsTotals) {
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  history->record(gameOf(localMs(1, 9), 200, 90, 100));
  history->record(gameOf(localMs(1, 12), 300, 95, 900));
  history->record(gameOf(localMs(1, 23), 250, 80, 300));
  history->record(gameOf(localMs(2, 0), 150, 85, 200));
  history->record(gameOf(localMs(2, 10), 250, 70, 400));
  history->record(sampleGame("Bob", localMs(2, 11)));

  const auto games = gamesOf(history->connection(), QStringLiteral("Ann"), 0);
  const auto days = figuresByDay(games);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].day, QDate(2024, 3, 1));
  EXPECT_EQ(days[0].games, 3);
  EXPECT_DOUBLE_EQ(days[0].bestSpeed, 60.0);
  EXPECT_DOUBLE_EQ(days[0].medianSpeed, 50.0);
  EXPECT_DOUBLE_EQ(days[0].bestAccuracy, 0.95);
  EXPECT_DOUBLE_EQ(days[0].medianAccuracy, 0.90);
  EXPECT_EQ(days[1].day, QDate(2024, 3, 2));
  EXPECT_DOUBLE_EQ(days[1].bestSpeed, 50.0);
  EXPECT_DOUBLE_EQ(days[1].medianSpeed, 40.0);
  EXPECT_DOUBLE_EQ(days[1].medianAccuracy, 0.775);

  const ProgressTotals totals = totalsOf(games);
  EXPECT_EQ(totals.gamesPlayed, 5);
  EXPECT_EQ(totals.wordsTyped, 50u);
  EXPECT_EQ(totals.playedMs, 450000u);
  ASSERT_TRUE(totals.bestGame);
  EXPECT_EQ(totals.bestGame->score, 900u);

  EXPECT_EQ(gamesOf(history->connection(), QStringLiteral("Ann"), localMs(2, 0)).size(), 2u)
      << "a period starts where it says";
  EXPECT_EQ(historyPlayers(history->connection()), (QStringList{QStringLiteral("Bob"), QStringLiteral("Ann")}));
}

TEST(ProgressPeriods, CountBackFromNow) {
  constexpr std::int64_t kDay = 86'400'000;
  const std::int64_t now = 1'700'000'000'000;
  EXPECT_EQ(periodStartMs(ProgressPeriod::Week, now), now - 7 * kDay);
  EXPECT_EQ(periodStartMs(ProgressPeriod::Month, now), now - 30 * kDay);
  EXPECT_EQ(periodStartMs(ProgressPeriod::Year, now), now - 365 * kDay);
  EXPECT_EQ(periodStartMs(ProgressPeriod::AllTime, now), 0);
}

// Over all four characters, 5 of 124 tries went wrong (4 %) and a key
// within a word took 26600 / 118 = 225 ms. q: 2 of 8 wrong, six times the
// average. ö: never wrong, but 420 ms, nearly twice the average. e: better
// than average at both. x: too few tries to judge. Alone, z, 5 of 6
// wrong, is not "1 in 1".
TEST(WeakestKeys, AreNamedByTheirWorseFault) {
  const std::vector<KeyFigures> keys = {
      {U'e', 100, 2, 20000, 100},
      {U'q', 6, 2, 2400, 8},
      {U'x', 3, 1, 0, 0},
      {U'\u00F6', 10, 0, 4200, 10},
  };
  EXPECT_EQ(weakestKeys(keys), (QStringList{QStringLiteral("q: 1 in 4 typed wrong"),
                                            QStringLiteral("ö: slowest, 420 ms")}));
  EXPECT_EQ(weakestKeys(keys, 1), (QStringList{QStringLiteral("q: 1 in 4 typed wrong")}));
  EXPECT_EQ(weakestKeys({{U'z', 1, 5, 0, 0}, {U'e', 100, 2, 20000, 100}}, 1),
            (QStringList{QStringLiteral("z: 5 of 6 typed wrong")}));
}

}  // namespace
}  // namespace corvane::testing
