// The statistics count typed and missed words and correct and wrong keys per
// stage; the typing speed counts only the time a word is being typed, from
// its first key to its last, the net rate the stage's whole play time; a
// space or Enter right after a finished word is no mistake.
#include "engine/typing/TypingStatistics.h"

#include "engine/typing/LiveFigures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

StageStatistics counted(std::uint32_t correct, std::uint32_t keys, std::uint32_t playedMs, std::uint32_t wordKeys,
                        std::uint64_t wordKeysMs) {
  StageStatistics s;
  s.correctKeys = correct;
  s.keys = keys;
  s.playedMs = playedMs;
  s.wordKeys = wordKeys;
  s.wordKeysMs = wordKeysMs;
  return s;
}

TEST(StageStatistics, DerivesSpeedsAndAccuracy) {
  struct Case {
    std::uint32_t correct, keys, playedMs, wordKeys;
    std::uint64_t wordKeysMs;
    double typingSpeed, netRate, accuracy;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0.0, 0.0, 1.0},
      // 50 correct keys in a minute of play: 10 words a minute.
      {50, 50, 60000, 40, 16000, 30.0, 10.0, 1.0},
      {150, 200, 30000, 100, 8000, 150.0, 60.0, 0.75},
      {1, 4, 1000, 0, 0, 0.0, 12.0, 0.25},
  };
  for (const auto& c : cases) {
    const StageStatistics s = counted(c.correct, c.keys, c.playedMs, c.wordKeys, c.wordKeysMs);
    EXPECT_DOUBLE_EQ(s.typingSpeed(), c.typingSpeed) << c.correct;
    EXPECT_DOUBLE_EQ(s.netRate(), c.netRate) << c.correct;
    EXPECT_DOUBLE_EQ(s.accuracy(), c.accuracy) << c.correct;
    EXPECT_EQ(s.hasRun(), c.playedMs > 0);
  }
}

TEST(LiveFigures, ShowTheGameSoFarInWholeNumbers) {
  struct Case {
    std::uint32_t correct, keys, playedMs, wordKeys;
    std::uint64_t wordKeysMs;
    const char* shown;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, "Typing speed: 0 WPM    Net rate: 0 WPM    Accuracy: 100 %"},
      // 62.5 words a minute within words shows as 63; 150 keys in 100 s are
      // 18 words a minute; 150 of 160 keys are 93.75 %.
      {150, 160, 100000, 125, 24000, "Typing speed: 63 WPM    Net rate: 18 WPM    Accuracy: 94 %"},
      {1, 3, 50, 0, 0, "Typing speed: 0 WPM    Net rate: 240 WPM    Accuracy: 33 %"},
  };
  for (const auto& c : cases) {
    const StageStatistics s = counted(c.correct, c.keys, c.playedMs, c.wordKeys, c.wordKeysMs);
    EXPECT_EQ(liveFigures(s), c.shown);
  }
}

class GameStatistics : public GameFixture {};

TEST_F(GameStatistics, CountsWhatHappensInEachStage) {
  startUp();
  newGame();
  game.produceTimer.setEnabled(false);
  place("cat", kFaller);
  place("dog", kFaller, 100, 470, 1);
  type("cxcat");  // c locks, x misses, c locks again, a and t complete
  game.dropTimer.fire();  // dog lands
  clearStage(1, 1);

  const auto& stages = game.statistics.stages();
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(stages[0].stage, 1);
  EXPECT_EQ(stages[0].wordsTyped, 1u);
  EXPECT_EQ(stages[0].wordsMissed, 1u);
  EXPECT_EQ(stages[0].keys, 5u);
  EXPECT_EQ(stages[0].correctKeys, 4u);
  EXPECT_EQ(stages[0].playedMs, 100u);
  EXPECT_EQ(stages[1].stage, 2);
  EXPECT_EQ(game.statistics.total().keys, 5u);

  game.menu.closeGame.activate();
  EXPECT_EQ(game.statistics.stages().size(), 2u) << "the last game stays on show";
  newGame("Bob");
  EXPECT_EQ(game.statistics.stages().size(), 1u);
}

constexpr char kEnter = 13;
// Marks the place in a sequence where the player pauses and resumes.
constexpr char kPauseHere = 0;

struct Keystroke {
  char key;
  std::int64_t atMs;
};

// A typist at 150 words a minute types a key every 80 ms: five keys, one
// word, in 400 ms.
TEST_F(GameStatistics, TypingSpeedCountsOnlyTheTimeWithinWordsAndSpacesAfterWordsAreNoMistakes) {
  struct Case {
    const char* what;
    std::vector<Keystroke> keys;
    double typingSpeed;
    std::uint32_t keysCounted, correctKeys;
  };
  const Case cases[] = {
      {"one word", {{'c', 0}, {'a', 80}, {'t', 160}}, 150.0, 3, 3},
      {"two words three seconds apart",
       {{'c', 0}, {'a', 80}, {'t', 160}, {'d', 3160}, {'o', 3240}, {'g', 3320}}, 150.0, 6, 6},
      {"a space after a word", {{'c', 0}, {'a', 80}, {'t', 160}, {' ', 240}}, 150.0, 3, 3},
      {"Enter after a word", {{'c', 0}, {'a', 80}, {'t', 160}, {kEnter, 240}}, 150.0, 3, 3},
      {"a space after each word",
       {{'c', 0}, {'a', 80}, {'t', 160}, {' ', 240}, {'d', 1000}, {'o', 1080}, {'g', 1160}, {' ', 1240}}, 150.0, 6,
       6},
      {"a second space", {{'c', 0}, {'a', 80}, {'t', 160}, {' ', 240}, {' ', 320}}, 150.0, 4, 3},
      {"a space before any word", {{' ', 0}, {'c', 80}, {'a', 160}, {'t', 240}}, 150.0, 4, 3},
      {"a space within a word", {{'c', 0}, {'a', 80}, {' ', 160}, {'c', 1000}, {'a', 1080}, {'t', 1160}}, 150.0, 6,
       5},
      {"a slower word", {{'d', 0}, {'o', 200}, {'g', 400}}, 60.0, 3, 3},
      {"a pause within a word", {{'c', 0}, {'a', 80}, {kPauseHere, 0}, {'t', 60080}}, 150.0, 3, 3},
  };
  startUp();
  for (const Case& c : cases) {
    if (state.playing) game.menu.closeGame.activate();
    newGame();
    game.produceTimer.setEnabled(false);
    place("cat", kFaller);
    place("dog", kFaller, 200);
    sounds.played.clear();
    for (const Keystroke& stroke : c.keys) {
      if (stroke.key == kPauseHere) {
        game.menu.pause.activate();
        game.menu.pause.activate();
        continue;
      }
      game.keyTyped(stroke.key, stroke.atMs);
    }
    const StageStatistics& stage = game.statistics.stages().back();
    EXPECT_DOUBLE_EQ(stage.typingSpeed(), c.typingSpeed) << c.what;
    EXPECT_EQ(stage.keys, c.keysCounted) << c.what;
    EXPECT_EQ(stage.correctKeys, c.correctKeys) << c.what;
    const auto mistakes = std::count(sounds.played.begin(), sounds.played.end(), SoundEffect::Mistype);
    EXPECT_EQ(static_cast<std::uint32_t>(mistakes), c.keysCounted - c.correctKeys)
        << c.what << ": every mistake and nothing else sounds as one";
  }
}

// The net rate keeps today's measure: correct keys over the play time.
TEST_F(GameStatistics, NetRateCountsTheWholePlayTimeOfTheStage) {
  startUp();
  newGame();
  game.produceTimer.setEnabled(false);
  place("cat", kFaller);
  EXPECT_FALSE(game.statistics.stages().back().hasRun()) << "a stage just begun has not run";
  for (const Keystroke& stroke : {Keystroke{'c', 0}, Keystroke{'a', 80}, Keystroke{'t', 160}}) {
    game.keyTyped(stroke.key, stroke.atMs);
  }
  for (int tick = 0; tick < 20; ++tick) game.dropTimer.fire();  // one second of play
  const StageStatistics& stage = game.statistics.stages().back();
  EXPECT_TRUE(stage.hasRun());
  EXPECT_DOUBLE_EQ(stage.netRate(), 36.0);  // 3 keys in a second: 180 keys, 36 words a minute
  EXPECT_DOUBLE_EQ(stage.typingSpeed(), 150.0);
}

}  // namespace
}  // namespace corvane::testing
