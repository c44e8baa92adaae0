// A practice asks the history for the player's weakest characters: their
// keys of recent days, weighed by age; a player without keys there
// practises the starting set. A practice of missed words asks for the words
// missed in the last games and not yet typed right twice since; the
// Progress window asks how the trained characters went since.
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

using Words = std::vector<std::string>;

// A game of `daysAgo` that showed only these words.
GameRecord gameOfWords(std::int64_t daysAgo, WordOutcomes words) {
  GameRecord game = sampleGame("Ann", kNowMs - daysAgo * kMsPerDay);
  game.words = std::move(words);
  return game;
}

Words practised(HistoryDatabase& history) { return wordsToPractise(history.connection(), QStringLiteral("Ann")); }

TEST_F(PracticeHistoryTest, MissedWordsComeBackMostMissedFirstUntilTypedRightTwice) {
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  history->record(gameOfWords(30, {{"zebra", {0, 1, 0}}, {"quartz", {0, 2, 0}}, {"apple", {5, 0, 5}}}));
  history->record(gameOfWords(29, {{"Zebra", {0, 2, 0}}, {"jinx", {1, 1, 0}}}));
  EXPECT_EQ(practised(*history), (Words{"zebra", "quartz", "jinx"}))
      << "zebra missed three times, with its capital too; quartz twice; jinx once; apple never";
  EXPECT_EQ(wordsToPractise(history->connection(), QStringLiteral("Bob")), Words{}) << "each player's own";

  history->record(gameOfWords(28, {{"zebra", {1, 0, 1}}, {"quartz", {2, 0, 2}}}));
  EXPECT_EQ(practised(*history), (Words{"zebra", "jinx"})) << "quartz typed right twice: learnt";
  history->record(gameOfWords(27, {{"Zebra", {1, 0, 1}}}));
  EXPECT_EQ(practised(*history), (Words{"jinx"})) << "zebra's second right typing, in a later game";

  // Seven more games make jinx's game the tenth last, one more the eleventh.
  for (std::int64_t day = 26; day > 19; --day) history->record(gameOfWords(day, {}));
  EXPECT_EQ(practised(*history), (Words{"jinx"})) << "its game is the tenth last";
  history->record(gameOfWords(19, {}));
  EXPECT_EQ(practised(*history), Words{}) << "its game is the eleventh last";
  EXPECT_TRUE(told.empty());
}

TEST_F(PracticeHistoryTest, AForgottenPlayersMissedWordsAreGone) {
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  history->record(gameOfWords(1, {{"zebra", {0, 1, 0}}}));
  ASSERT_TRUE(history->forgetPlayer(QStringLiteral("Ann")));
  EXPECT_EQ(single(history->connection(), QStringLiteral("SELECT COUNT(*) FROM missed_words")).toInt(), 0);
}

// q went wrong one time in two in the weeks before the first practice that
// trained it (20 days ago), and one time in ten since (the practice day
// itself and a game of today); z, trained by the latest practice only, has
// no keys before it.
TEST_F(PracticeHistoryTest, TheLatestPracticesCharactersComparedWithBeforeTheyWereTrained) {
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  history->record(missesQHalfTheTime("Ann", 40));
  history->record(missesQHalfTheTime("Ann", 21));
  GameRecord firstPractice = missesQHalfTheTime("Ann", 20);
  firstPractice.practice = true;
  firstPractice.trainedCharacters = U"q";
  firstPractice.keys[U'q'] = {};
  firstPractice.keys[U'q'].hits = 18;
  firstPractice.keys[U'q'].misses = 2;
  history->record(firstPractice);
  GameRecord latest = sampleGame("Ann", kNowMs);
  latest.keys.clear();
  latest.keys[U'q'].hits = 72;
  latest.keys[U'q'].misses = 8;
  latest.practice = true;
  latest.trainedCharacters = U"qz";
  history->record(latest);

  const std::vector<TrainedProgress> progress = practiceProgressOf(history->connection(), QStringLiteral("Ann"));
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_EQ(progress[0].character, U'q');
  EXPECT_EQ(progress[0].sinceDay, kNowMs / kMsPerDay - 20);
  EXPECT_EQ(progress[0].before.attempts(), 200);
  EXPECT_EQ(progress[0].before.misses, 100);
  EXPECT_EQ(progress[0].since.attempts(), 100);
  EXPECT_EQ(progress[0].since.misses, 10);
  EXPECT_EQ(trendOf(progress[0]), Trend::Better);
  EXPECT_EQ(progress[1].character, U'z');
  EXPECT_EQ(progress[1].sinceDay, kNowMs / kMsPerDay);
  EXPECT_EQ(trendOf(progress[1]), Trend::TooFewKeys);
  EXPECT_TRUE(practiceProgressOf(history->connection(), QStringLiteral("Bob")).empty()) << "never practised";
}

}  // namespace
}  // namespace corvane::testing
