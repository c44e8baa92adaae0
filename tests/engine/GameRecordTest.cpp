// A finished game reaches the recorder once, with who played, when, how it
// ended, where its words came from, its stages and every expected
// character: how often it was typed, what came instead and how long it
// took after the key before it in the word.
#include "engine/GameRecord.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/GameHistory.h"
#include "field/Ground.h"

namespace corvane::testing {
namespace {

class GameRecording : public GameFixture {
 protected:
  GameRecording() {
    game.flow.setHistory(&recorder);
    game.flow.wallClockMs = [this] { return clockMs; };
  }

  RecordingHistory recorder;
  // 14 November 2023, 22:13:20 UTC.
  std::int64_t clockMs = 1'700'000'000'000;
};

TEST(KeyCounts, NameTheCommonestWrongKeysFirstAndTiesInCharacterOrder) {
  KeyStatistics keys;
  for (char32_t typed : {U'x', U'z', U'z', U'y', U'\u00F6', U'z', U'x', U'w'}) keys.miss(U'a', typed);
  const KeyCounts& a = keys.keys().at(U'a');
  EXPECT_EQ(a.misses, 8u);
  using Ranked = std::vector<std::pair<char32_t, std::uint32_t>>;
  EXPECT_EQ(a.commonestWrongKeys(), (Ranked{{U'z', 3}, {U'x', 2}, {U'w', 1}}));
  EXPECT_EQ(a.commonestWrongKeys(1), (Ranked{{U'z', 3}}));
  EXPECT_EQ(a.commonestWrongKeys(10).size(), 5u);
}

// Stage 1 holds "cat" and "dog"; the player types c, x (a mistake where a
// was due), c again, a 100 ms later and t 200 ms after that; dog lands.
// Stage 2: a q that starts no word, then Close game 90 s after the start.
TEST_F(GameRecording, KeepsAScriptedGameWithItsStagesAndKeys) {
  dir.write("Stage.dat", stageFile({{2, 130, 0, 170, 0, 160, 0, 1000}, {2, 130, 0, 170, 0, 160, 0, 1000}}));
  startUp();
  newGame("Zo\xC3\xAB");  // e with diaeresis
  game.produceTimer.setEnabled(false);
  place("cat", kFaller);
  place("dog", kFaller, 100, 470, 1);
  for (const auto& [key, atMs] : std::vector<std::pair<char, int>>{{'c', 0}, {'x', 50}, {'c', 1000}, {'a', 1100},
                                                                   {'t', 1300}}) {
    game.keyTyped(key, atMs);
  }
  game.dropTimer.fire();  // dog lands: every word of stage 1 is gone
  ASSERT_EQ(state.currentStage, 2);
  game.produceTimer.setEnabled(false);
  game.keyTyped('q', 2000);
  EXPECT_TRUE(recorder.games.empty()) << "nothing is recorded while the game runs";
  const std::uint32_t score = state.score;
  clockMs += 90'000;
  game.menu.closeGame.activate();

  ASSERT_EQ(recorder.games.size(), 1u);
  const GameRecord& g = recorder.games[0];
  EXPECT_EQ(g.playerName, "Zo\xC3\xAB");
  EXPECT_EQ(g.startedAtMs, 1'700'000'000'000);
  EXPECT_EQ(g.endedAtMs, 1'700'000'090'000);
  EXPECT_EQ(g.startStage, 1);
  EXPECT_EQ(g.stageReached, 2);
  EXPECT_EQ(g.score, score);
  EXPECT_GT(g.score, 0u);
  EXPECT_EQ(g.ending, GameEnding::Closed);
  EXPECT_EQ(g.wordSource, "built-in words");
  EXPECT_EQ(g.level, "");

  ASSERT_EQ(g.stages.size(), 2u);
  EXPECT_EQ(g.stages[0].wordsTyped, 1u);
  EXPECT_EQ(g.stages[0].wordsMissed, 1u);
  EXPECT_EQ(g.stages[0].keys, 5u);
  EXPECT_EQ(g.stages[0].correctKeys, 4u);
  EXPECT_EQ(g.stages[0].wordKeys, 2u);
  EXPECT_EQ(g.stages[0].wordKeysMs, 300u);
  EXPECT_EQ(g.stages[1].stage, 2);
  EXPECT_EQ(g.stages[1].keys, 1u);
  EXPECT_EQ(g.stages[1].correctKeys, 0u);

  // The q had no word to go into: no character was due, so none is blamed.
  ASSERT_EQ(g.keys.size(), 3u);
  const KeyCounts& c = g.keys.at(U'c');
  EXPECT_EQ(c.hits, 2u);
  EXPECT_EQ(c.misses, 0u);
  EXPECT_EQ(c.intervalCount, 0u) << "a first key has no key before it in its word";
  const KeyCounts& a = g.keys.at(U'a');
  EXPECT_EQ(a.hits, 1u);
  EXPECT_EQ(a.misses, 1u);
  EXPECT_EQ(a.wrongKeys, (std::map<char32_t, std::uint32_t>{{U'x', 1}}));
  EXPECT_EQ(a.intervalMsSum, 100u);
  EXPECT_EQ(a.intervalCount, 1u);
  const KeyCounts& t = g.keys.at(U't');
  EXPECT_EQ(t.hits, 1u);
  EXPECT_EQ(t.intervalMsSum, 200u);

  newGame("Bob");
  game.menu.closeGame.activate();
  ASSERT_EQ(recorder.games.size(), 2u);
  EXPECT_TRUE(recorder.games[1].keys.empty()) << "each game counts its own keys";
}

// Characters beyond ASCII are counted by their Unicode code point.
TEST_F(GameRecording, CountsKeysByUnicodeCharacter) {
  startUp();
  newGame();
  game.produceTimer.setEnabled(false);
  place("\xC3\xB6\xE2\x82\xAC", kFaller);  // o with diaeresis, then the euro sign
  game.keyTyped(U'\u00F6', 0);
  game.keyTyped(U'e', 10);
  game.keyTyped(U'\u00F6', 20);
  game.keyTyped(U'\u20AC', 420);
  game.menu.closeGame.activate();
  ASSERT_EQ(recorder.games.size(), 1u);
  const auto& keys = recorder.games[0].keys;
  EXPECT_EQ(keys.at(U'\u00F6').hits, 2u);
  EXPECT_EQ(keys.at(U'\u20AC').hits, 1u);
  EXPECT_EQ(keys.at(U'\u20AC').misses, 1u);
  EXPECT_EQ(keys.at(U'\u20AC').wrongKeys.at(U'e'), 1u);
  EXPECT_EQ(keys.at(U'\u20AC').intervalMsSum, 400u);
}

TEST_F(GameRecording, TellsHowEachGameEndedAndWhereItsWordsCameFrom) {
  struct Case {
    const char* what;
    std::function<void()> before;
    std::function<void()> play;
    GameEnding ending;
    std::uint16_t stageReached;
    const char* source;
    const char* level;
  };
  const Case cases[] = {
      {"won", [] {}, [this] { clearStage(1, 0); }, GameEnding::Won, 1, "01.txt", ""},
      {"closed", [] {}, [this] { game.menu.closeGame.activate(); }, GameEnding::Closed, 1, "01.txt", ""},
      {"ground lost",
       [this] {
         game.menu.randomWords.activate();
         game.menu.qel.activate();
       },
       [this] {
         game.produceTimer.setEnabled(false);
         for (int cell = 2; cell <= Ground::kCells; ++cell) state.ground[cell] = 0;
         place("ab", kFaller, 0, 469);
         game.dropTimer.fire();
       },
       GameEnding::GroundLost, 1, "random strings", "Qel"},
  };
  dir.write("Stage.dat", stageFile({{2, 130, 0, 170, 0, 160, 0, 1000}}));
  dir.write("01.txt", "apple\r\npear\r\n");
  startUp();
  for (const Case& c : cases) {
    recorder.games.clear();
    c.before();
    newGame();
    c.play();
    ASSERT_EQ(recorder.games.size(), 1u) << c.what;
    const GameRecord& g = recorder.games[0];
    EXPECT_EQ(g.ending, c.ending) << c.what;
    EXPECT_EQ(g.stageReached, c.stageReached) << c.what;
    EXPECT_EQ(g.wordSource, c.source) << c.what;
    EXPECT_EQ(g.level, c.level) << c.what;
  }
}

}  // namespace
}  // namespace corvane::testing
