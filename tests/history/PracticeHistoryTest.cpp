// A practice asks the history for the player's weakest characters: their
// keys of recent days, weighed by age; a player without keys there
// practises the starting set.
#include "history/PracticeHistory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "HistoryFiles.h"

namespace corvane::testing {
namespace {

class PracticeHistoryTest : public HistoryFolder {};

constexpr std::int64_t kMsPerDay = 86'400'000;
// Day 19 675: 14 November 2023, 22:13:20 UTC.
constexpr std::int64_t kNowMs = 1'700'000'000'000;

// A game of `daysAgo` in which q went wrong one time in two beside four
// letters typed cleanly a hundred times each.
GameRecord missesQHalfTheTime(const std::string& player, std::int64_t daysAgo) {
  GameRecord game = sampleGame(player, kNowMs - daysAgo * kMsPerDay);
  game.keys.clear();
  for (char32_t clean : {U'a', U'b', U'c', U'd'}) game.keys[clean].hits = 100;
  game.keys[U'q'].hits = 50;
  game.keys[U'q'].misses = 50;
  return game;
}

TEST_F(PracticeHistoryTest, TheFocusComesFromThePlayersRecentKeys) {
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  history->record(missesQHalfTheTime("Ann", 3));
  history->record(missesQHalfTheTime("Old", 113));
  history->record(missesQHalfTheTime("Edge", 112));
  struct Case {
    const char* player;
    PracticeFocus focus;
  };
  // The player misses 50 in 500, q 50 in 100: boost 1 + 10 x 0.4, as in
  // the focus test, whatever the age, as every key is of one day. 112 days
  // back weigh 2^-8: q's 100 attempts count as 0.39, too few to judge.
  const Case cases[] = {
      {"Ann", {{U'q', 5.0}}},
      {"Edge", startingFocus()},
      {"Old", startingFocus()},
      {"Nobody", startingFocus()},
  };
  for (const Case& c : cases) {
    const PracticeFocus focus = practiceFocusOf(history->connection(), QString::fromUtf8(c.player), kNowMs);
    ASSERT_EQ(focus.size(), c.focus.size()) << c.player;
    for (std::size_t i = 0; i < focus.size(); ++i) {
      EXPECT_EQ(focus[i].character, c.focus[i].character) << c.player;
      EXPECT_NEAR(focus[i].boost, c.focus[i].boost, 1e-9) << c.player;
    }
  }
  EXPECT_TRUE(told.empty());
}

// A recent clean day outweighs an old bad one. q missed 50 in 100 some
// days ago (weight w = 2^(-age / 14)) beside 100 clean q today: q's rate
// is 50w / (100w + 100), the player's 50w / (500w + 500). Ten days ago
// (w = 0.6095): boost 1 + 10 x (0.1893 - 0.0379) = 2.51, trained; forty
// days ago (w = 0.1380): 1 + 10 x (0.0606 - 0.0121) = 1.49, no longer.
TEST_F(PracticeHistoryTest, RecentDaysOutweighOldOnes) {
  struct Case {
    std::int64_t daysAgo;
    PracticeFocus focus;
  };
  const auto boostAfter = [](double daysAgo) {
    const double weight = std::exp2(-daysAgo / 14.0);
    return 1 + 10 * (50 * weight / (100 * weight + 100) - 50 * weight / (500 * weight + 500));
  };
  const Case cases[] = {{10, {{U'q', boostAfter(10)}}}, {40, {}}};
  for (const Case& c : cases) {
    QFile::remove(path());
    auto history = database();
    ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
    history->record(missesQHalfTheTime("Ann", c.daysAgo));
    GameRecord today = sampleGame("Ann", kNowMs);
    today.keys.clear();
    for (char32_t clean : {U'a', U'b', U'c', U'd', U'q'}) today.keys[clean].hits = 100;
    history->record(today);
    const PracticeFocus focus = practiceFocusOf(history->connection(), QStringLiteral("Ann"), kNowMs);
    ASSERT_EQ(focus.size(), c.focus.size()) << c.daysAgo << " days ago";
    for (std::size_t i = 0; i < focus.size(); ++i) EXPECT_NEAR(focus[i].boost, c.focus[i].boost, 1e-9);
  }
}

}  // namespace
}  // namespace corvane::testing
