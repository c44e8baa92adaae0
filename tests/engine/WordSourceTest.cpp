// The word list comes from 01.txt in the game's code page, telling how many
// words it left out; a file without a usable word switches to random
// strings for the rest of the run, and games go on with them.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

using Messages = std::vector<std::string>;

// The player is told, and the menu leaves random strings as the only words.
void expectRandomStringsForGood(const ScriptedDesktop& desktop, const MainMenu& menu) {
  EXPECT_EQ(desktop.messages, (Messages{"File 01.txt invalid!"}));
  EXPECT_TRUE(menu.randomWords.checked());
  EXPECT_FALSE(menu.autoWords.checked());
  EXPECT_FALSE(menu.autoWords.enabled());
  EXPECT_TRUE(menu.levelMenu.enabled());
}

class WordSourceInAGame : public GameFixture {};

TEST_F(WordSourceInAGame, AnUnusableWordFileSwitchesToRandomWords) {
  dir.write("01.txt", "\r\n\r\n" + std::string(50, 'x') + "\n");
  startUp();
  expectRandomStringsForGood(desktop, game.menu);
}

TEST_F(WordSourceInAGame, AUtf8WordFileTellsOnceHowManyWordsItLeftOut) {
  dir.write("01.txt", "caf\xC3\xA9\nw\xC5\x82" "asny\nna\xC3\xAF" "ve\n");
  startUp();
  EXPECT_EQ(desktop.messages,
            (Messages{"1 word of 01.txt was left out: it uses characters the game cannot show."}));
  EXPECT_EQ(state.words, (WordList{"caf\xE9", "na\xEF" "ve"}));
  EXPECT_TRUE(game.menu.autoWords.checked());
}

// A word file without a usable word leaves random strings for the whole
// process, and games go on with them.
class UnusableWordFile : public ScriptedGameFixture {};

TEST_F(UnusableWordFile, AnEmptyWordFileStillPlaysWithRandomStrings) {
  dir.write("01.txt", "");
  startUp();
  expectRandomStringsForGood(desktop, game.menu);
  EXPECT_TRUE(state.words.empty());

  newGame();
  // "ab" at the Professional level, a plain faller of stage 1 at the left edge.
  queue({drawBelow(5, 0), drawBelow(94, 64), drawBelow(94, 65), drawBelow(20, 0), drawReal(0.9), drawReal(0.5)});
  game.produceTimer.fire();
  ASSERT_EQ(state.nextSlot, 2);
  EXPECT_EQ(state.slot(1).text, "ab");
  type("ab");
  EXPECT_EQ(state.hits, 1);
  EXPECT_EQ(state.score, 16u) << "a 2-letter faller of stage 1 is worth 4, times 4 for a random string";
}

}  // namespace
}  // namespace corvane::testing
