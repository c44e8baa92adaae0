// The replay folder keeps the latest games and each player's best, and
// names each file after its start, player and score.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include <sys/stat.h>

#include "GameFixture.h"
#include "replay/ReplayFolder.h"

namespace corvane::testing {
namespace {

Replay gameOf(const std::string& player, std::int64_t startedAt, std::uint32_t score) {
  Replay replay;
  replay.playerName = player;
  replay.startedAt = startedAt;
  replay.finalStage = 3;
  replay.finalScore = score;
  replay.events = {{GameEvent::DropTick, 50, 0}, {GameEvent::CloseGame, 4000, 0}};
  return replay;
}

class ReplayFolderTest : public ::testing::Test {
 protected:
  ScopedWorkDir dir;
  std::filesystem::path folder = dir.path() / "replays";
};

TEST_F(ReplayFolderTest, KeepsTheLatestFiftyAndEachPlayersTenBest) {
  // Ann's 40 games get worse with time, so her best ten are her oldest;
  // Bob's 25 come after all of them.
  constexpr std::int64_t kDay = 86400;
  for (std::int64_t t = 1; t <= 40; ++t) saveReplay(folder, gameOf("Ann", t * kDay, static_cast<std::uint32_t>(1000 - t)));
  for (std::int64_t t = 41; t <= 65; ++t) saveReplay(folder, gameOf("Bob", t * kDay, static_cast<std::uint32_t>(t)));
  ASSERT_EQ(listReplays(folder).size(), 65u);

  pruneReplays(folder);

  std::set<std::int64_t> kept;
  for (const ReplaySummary& summary : listReplays(folder)) kept.insert(summary.startedAt / kDay);
  std::set<std::int64_t> expected;
  for (std::int64_t t = 1; t <= 10; ++t) expected.insert(t);   // Ann's ten best
  for (std::int64_t t = 16; t <= 65; ++t) expected.insert(t);  // the latest fifty
  EXPECT_EQ(kept, expected);
}

// The best to race is the player's highest score among games from stage 1;
// of two equal ones, the earlier.
TEST_F(ReplayFolderTest, FindsThePlayersBestGameFromStageOne) {
  EXPECT_FALSE(bestReplay(folder, "Ann").has_value()) << "no folder yet";
  Replay fromStageFive = gameOf("Ann", 100, 9000);
  fromStageFive.startStage = 5;
  for (const Replay& replay : {gameOf("Ann", 200, 700), gameOf("Ann", 300, 800), gameOf("Ann", 400, 800),
                               gameOf("Bob", 500, 5000), gameOf("Ann", 600, 600), fromStageFive}) {
    saveReplay(folder, replay);
  }
  const std::optional<Replay> best = bestReplay(folder, "Ann");
  ASSERT_TRUE(best.has_value());
  EXPECT_EQ(best->finalScore, 800u);
  EXPECT_EQ(best->startedAt, 300);
  EXPECT_FALSE(bestReplay(folder, "Cy").has_value());
}

Replay practiceOf(const std::string& player, std::int64_t startedAt, std::uint32_t score) {
  Replay replay = gameOf(player, startedAt, score);
  replay.practice = PracticeStart{startingFocus(), {}};
  return replay;
}

// A practice scores on words chosen for the player's weak keys and stays
// out of the score list: it is neither raced as the best nor kept as one
// of the best, only among the latest.
TEST_F(ReplayFolderTest, APracticeIsNoBestGame) {
  saveReplay(folder, practiceOf("Ann", 100, 9000));
  saveReplay(folder, gameOf("Ann", 200, 500));
  saveReplay(folder, gameOf("Ann", 300, 10));
  const std::optional<Replay> best = bestReplay(folder, "Ann");
  ASSERT_TRUE(best.has_value());
  EXPECT_EQ(best->finalScore, 500u);
  EXPECT_FALSE(best->practice.has_value());
  EXPECT_TRUE(listReplays(folder).back().practice) << "the list knows a practice";

  pruneReplays(folder, 1, 1);
  std::set<std::int64_t> kept;
  for (const ReplaySummary& summary : listReplays(folder)) kept.insert(summary.startedAt);
  EXPECT_EQ(kept, (std::set<std::int64_t>{200, 300})) << "the latest, and the best normal game";

  saveReplay(folder, practiceOf("Ann", 400, 9000));
  pruneReplays(folder, 1, 1);
  kept.clear();
  for (const ReplaySummary& summary : listReplays(folder)) kept.insert(summary.startedAt);
  EXPECT_EQ(kept, (std::set<std::int64_t>{200, 400})) << "the latest is kept, practice or not";
}

TEST_F(ReplayFolderTest, NamesAFileAfterItsStartPlayerAndScore) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // 2026-12-17 10:04:30 UTC.
  const Replay replay = gameOf("Ann", 1797501870, 2916);
  EXPECT_EQ(replayFileName(replay), "2026-12-17 10-04 Ann 2916.corvane-replay");
  EXPECT_EQ(replayFileName(gameOf("a/b:\x01\xC3\xA9", 1797501870, 5)), "2026-12-17 10-04 a_b__\xC3\xA9 5.corvane-replay");

  const auto first = saveReplay(folder, replay);
  const auto second = saveReplay(folder, replay);
  EXPECT_EQ(first.filename(), "2026-12-17 10-04 Ann 2916.corvane-replay");
  EXPECT_EQ(second.filename(), "2026-12-17 10-04 Ann 2916 (2).corvane-replay") << "a second file, not one written over";
}

// A replay holds the player's name and keys: the folder the game makes and
// every file in it are the player's alone, whatever the umask.
TEST_F(ReplayFolderTest, TheFolderAndItsFilesAreThePlayersAlone) {
  using std::filesystem::perms;
  const mode_t before = ::umask(0);
  const auto file = saveReplay(folder, gameOf("Ann", 100, 10));
  ::umask(before);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(std::filesystem::status(folder).permissions() & perms::all, perms::owner_all);
  EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all, perms::owner_read | perms::owner_write);
}

TEST_F(ReplayFolderTest, ListsTheLatestFirstAndSkipsWhatIsNoReplay) {
  saveReplay(folder, gameOf("Ann", 100, 10));
  saveReplay(folder, gameOf("Bob", 300, 30));
  saveReplay(folder, gameOf("Cid", 200, 20));
  dir.write("replays/broken.corvane-replay", "CORVANE\x1A but no more");
  const auto list = listReplays(folder);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].playerName, "Bob");
  EXPECT_EQ(list[1].playerName, "Cid");
  EXPECT_EQ(list[2].playerName, "Ann");
  EXPECT_EQ(list[2].lengthMs, 4000);
  EXPECT_EQ(list[2].finalScore, 10u);
  pruneReplays(folder, 1, 1);
  EXPECT_TRUE(std::filesystem::exists(folder / "broken.corvane-replay")) << "a file it cannot read is not its to remove";
}

}  // namespace
}  // namespace corvane::testing
