// Games running side by side in one folder keep each other's results and
// everything score.dat held before; a player who may not write the table
// still sees the session's results and can always quit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "GameFixture.h"
#include "toolkit/text/TextLines.h"

namespace corvane::testing {
namespace {

std::string joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const auto& text : texts) all += (all.empty() ? "" : "\n") + text;
  return all;
}

// A game on the headless backend, to be played in a process of its own.
// Each step answers with what the player was told or shown.
struct HeadlessGame {
  explicit HeadlessGame(std::uint64_t seed) : random(seed) {}

  std::string start() {
    game.startUp();
    return joined(desktop.errors);
  }
  // A game closed at stage 1 with this score.
  std::string play(const std::string& name, std::uint32_t score) {
    desktop.answer(name);
    game.menu.newGame.activate();
    game.state.score = score;
    game.menu.closeGame.activate();
    return joined(desktop.errors);
  }
  std::string scoreList() {
    game.menu.scoreList.activate();
    std::vector<std::string> names;
    const ScoreTable& shown = dialogs.shownScores.back();
    for (int entry = 1; entry <= shown.count; ++entry) names.push_back(shown[entry].name);
    return joined(names);
  }
  std::string close() {
    const bool closed = game.flow.queryClose();
    return (closed ? "closed; questions asked: " : "open; questions asked: ") + std::to_string(desktop.questions.size());
  }

  RecordingCanvas canvas{kFieldWidth, kFieldHeight};
  ScriptedDesktop desktop;
  RecordingDialogs dialogs;
  RecordingSounds sounds;
  Random random;
  Game game{canvas, desktop, dialogs, sounds, random};
};

TEST(SharedScores, TwoGamesInOneFolderKeepBothResultsAndEverythingBefore) {
  ScopedWorkDir dir;
  dir.write("score.dat", "Old1\r\n5\r\n500\r\nOld2\r\n1\r\n100\r\n");
  HeadlessGame ann(1);
  HeadlessGame bob(2);
  ChildSteps first({[&] { return ann.start(); }, [&] { return ann.play("Ann", 300); }, [&] { return ann.close(); }});
  ChildSteps second({[&] { return bob.start(); }, [&] { return bob.play("Bob", 200); },
                     [&] { return bob.scoreList(); }, [&] { return bob.close(); }});

  EXPECT_EQ(first.run(), "");
  EXPECT_EQ(second.run(), "");
  EXPECT_EQ(first.run(), "");
  EXPECT_EQ(second.run(), "") << "Bob's game is saved over a table that holds Ann's";
  EXPECT_EQ(second.run(), "Old1\nAnn\nBob\nOld2");
  EXPECT_EQ(first.run(), "closed; questions asked: 0") << "Ann's game, started before Bob's, writes nothing more";
  EXPECT_EQ(second.run(), "closed; questions asked: 0");
  EXPECT_EQ(readFileBytes("score.dat"), "Old1\r\n5\r\n500\r\nAnn\r\n1\r\n300\r\nBob\r\n1\r\n200\r\nOld2\r\n1\r\n100\r\n");
}

TEST(SharedScores, APlayerWhoCannotWriteTheTableSeesTheResultsAndCanQuit) {
  ScopedWorkDir dir;
  const std::string table = "Old\r\n5\r\n500\r\n";
  dir.write("score.dat", table);
  const auto file = dir.path() / "score.dat";
  ASSERT_EQ(::chown(file.c_str(), playerUid(), playerGid()), 0);
  ASSERT_EQ(::chown(dir.path().c_str(), playerUid(), playerGid()), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  HeadlessGame ann(1);
  ChildSteps player({[&] { return ann.start(); }, [&] { return ann.play("Ann", 300); },
                     [&] { return ann.scoreList(); }, [&] { return ann.close(); }},
                    RunAs::Player);

  EXPECT_EQ(player.run(), "");
  EXPECT_EQ(player.run(), "Cannot create file score.dat\r" + file.string() + "\rPermission denied");
  EXPECT_EQ(player.run(), "Old\nAnn") << "the unsaved result is in the list";
  EXPECT_EQ(player.run(), "closed; questions asked: 1");
  EXPECT_EQ(readFileBytes(file), table);
  ::chmod(dir.path().c_str(), 0755);
}

}  // namespace
}  // namespace corvane::testing
