// During a game the status line under the field shows the game's typing
// speed, net rate and accuracy so far, following the keys at most once a
// frame and never in a key's own turn; between games it is empty.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "field/WordKind.h"
#include "toolkit/Random.h"
#include "app/MainWindow.h"

namespace corvane {
namespace {

// A stage of one word as the first drop tick leaves it, and a typist who
// types the word a key every 200 ms, then a key that types nothing, after
// 12 s of play:
// - typing speed: 5 keys after the first in 1000 ms, a word of five keys in
//   1/60 minute: 60 WPM;
// - net rate: 6 correct keys, 1.2 words, in 12 s, a fifth of a minute: 6 WPM;
// - accuracy: 6 of 7 keys, 85.7 %: 86 %.
// The line as it stands once the frame after the change has come.
std::string lineAfterAFrame(const QLabel& line) {
  QTest::qWait(50);
  return line.text().toStdString();
}

TEST(StatusLine, ShowsTheFiguresOfTheGameSoFarAndNothingBetweenGames) {
  MainWindow window;
  Game& game = window.game();
  const QLabel& line = window.playArea().statusLine();
  EXPECT_TRUE(line.text().isEmpty()) << "before the first game";

  GameState& state = game.state;
  Random random(1);
  initWord(state.slot(1), 300, 200, "abcdef", 1.5, kFaller, random);
  state.stageTotal = 1;
  state.firstLive = 1;
  state.nextSlot = 2;
  state.playing = true;
  game.menu.setPlaying(true);
  game.statistics.startGame();
  game.statistics.startStage(1);
  EXPECT_EQ(lineAfterAFrame(line), "Typing speed: 0 WPM    Net rate: 0 WPM    Accuracy: 100 %");

  const std::pair<char, std::int64_t> keys[] = {{'a', 0},   {'b', 200}, {'c', 400}, {'d', 600},
                                                {'e', 800}, {'f', 1000}, {'z', 1100}};
  for (const auto& [key, atMs] : keys) game.keyTyped(key, atMs);
  game.statistics.played(12000);
  EXPECT_EQ(line.text().toStdString(), "Typing speed: 0 WPM    Net rate: 0 WPM    Accuracy: 100 %")
      << "laid out again in the keys' own turn";
  EXPECT_EQ(lineAfterAFrame(line), "Typing speed: 60 WPM    Net rate: 6 WPM    Accuracy: 86 %");

  state.playing = false;
  game.menu.setPlaying(false);
  EXPECT_EQ(lineAfterAFrame(line), "") << "after game over";
}

}  // namespace
}  // namespace corvane
