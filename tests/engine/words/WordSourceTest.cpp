// The word list comes from 01.txt in any alphabet, telling how many
// words it left out; a file without a usable word switches to random
// strings for the rest of the run, and games go on with them.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "data/BuiltInWords.h"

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
  dir.write("01.txt", "café\nwłasny\n中文\nnaïve\n");
  startUp();
  EXPECT_EQ(desktop.messages,
            (Messages{"1 word of 01.txt was left out: it uses characters the game cannot show."}));
  EXPECT_EQ(state.words, (WordList{"café", "własny", "naïve"}));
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

// A chosen list: a dictionary gives its practice words quietly, a file tells
// what it left out, and a list that is gone or holds no usable word says so
// once and leaves the built-in words, the choice kept for the next start.
TEST_F(WordSourceInAGame, AChosenListIsReadOrReplacedByTheBuiltInWords) {
  dir.write("01.txt", "classic\n");
  dir.write("ukrainian", "кіт\nКиїв\nп'ять\nb2b\n");
  dir.write("mine.txt", "żółw\n中文\n");
  dir.write("empty.txt", "\n\n");
  struct Case {
    WordListChoice choice;
    WordList words;
    Messages messages;
  };
  const auto at = [this](const char* name) { return dir.path() / name; };
  const Case cases[] = {
      {{WordListOrigin::Classic, {}}, {"classic"}, {}},
      {{WordListOrigin::Dictionary, at("ukrainian")}, {"кіт", "п'ять"}, {}},
      {{WordListOrigin::File, at("mine.txt")},
       {"żółw"},
       {"1 word of mine.txt was left out: it uses characters the game cannot show."}},
      {{WordListOrigin::File, at("gone.txt")},
       WordList(kBuiltInWords.begin(), kBuiltInWords.end()),
       {"The word list gone.txt cannot be read.\rThe game uses its own words until it can."}},
      {{WordListOrigin::Dictionary, dir.path()},
       WordList(kBuiltInWords.begin(), kBuiltInWords.end()),
       {"The word list " + dir.path().filename().string() +
        " cannot be read.\rThe game uses its own words until it can."}},
      {{WordListOrigin::File, at("empty.txt")},
       WordList(kBuiltInWords.begin(), kBuiltInWords.end()),
       {"The word list empty.txt holds no word the game can use.\rThe game uses its own words."}},
      {{WordListOrigin::BuiltIn, {}}, WordList(kBuiltInWords.begin(), kBuiltInWords.end()), {}},
  };
  startUp();
  for (const auto& c : cases) {
    desktop.messages.clear();
    game.chooseWordList(c.choice);
    EXPECT_EQ(state.words, c.words) << c.choice.path;
    EXPECT_EQ(desktop.messages, c.messages) << c.choice.path;
    EXPECT_EQ(game.wordSource.choice(), c.choice);
    EXPECT_TRUE(game.menu.autoWords.checked());
  }
}

// Choosing a usable list after 01.txt had none brings list words back.
TEST_F(WordSourceInAGame, AUsableChoiceAfterAnUnusableWordFileOpensAutoAgain) {
  dir.write("01.txt", "\n");
  dir.write("mine.txt", "żółw\n");
  startUp();
  ASSERT_FALSE(game.menu.autoWords.enabled());
  game.chooseWordList({WordListOrigin::File, dir.path() / "mine.txt"});
  EXPECT_TRUE(game.menu.autoWords.enabled());
  EXPECT_TRUE(game.menu.autoWords.checked());
  EXPECT_EQ(state.words, WordList{"żółw"});
}

}  // namespace
}  // namespace corvane::testing
