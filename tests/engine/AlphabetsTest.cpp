// The rules read words as characters in every alphabet: a word is locked by
// its first character, typed character by character, valued by its number
// of characters, drawn with its typed part one cell a character, and a
// faller wears away one ground cell a character.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "field/Ground.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane::testing {
namespace {

class Alphabets : public GameFixture {
 protected:
  void SetUp() override {
    startUp();
    newGame();
  }
};

struct AlphabetWord {
  const char* language;
  std::string text;
  int length;  // in characters, worked out by hand
  // 10000 L (L - 1) / 2 x 1.3 / 2800 truncated: stage 1 at speed 1.3.
  std::uint32_t value;
};

const AlphabetWord kWords[] = {
    {"Polish", "żółw", 4, 27},  {"Czech", "čtvrť", 5, 46},   {"German", "Straße", 6, 69}, {"Turkish", "ığdır", 5, 46},
    {"Greek", "ψυχή", 4, 27},   {"Russian", "щётка", 5, 46}, {"Ukrainian", "їжак", 4, 27},
};

TEST_F(Alphabets, WordsAreLockedTypedAndValuedByCharacters) {
  for (const auto& w : kWords) {
    const std::uint32_t before = state.score;
    const int hits = state.hits;
    const int slot = place(w.text, kFaller, 80, 100, 1.3);
    const std::u32string characters = charactersOf(w.text);
    game.keyTyped(characters[0], 0);
    EXPECT_EQ(state.target, slot) << w.language;
    EXPECT_EQ(state.typedCount, 1) << w.language;
    for (std::size_t i = 1; i < characters.size(); ++i) game.keyTyped(characters[i], 0);
    EXPECT_EQ(state.slot(slot).kind, kGone) << w.language;
    EXPECT_EQ(state.hits, hits + 1) << w.language;
    EXPECT_EQ(state.score - before, w.value) << w.language;
  }
}

// The second byte of ó and of ò differ, their first bytes agree: only the
// whole character may match.
TEST_F(Alphabets, AKeySharingOnlyBytesWithTheNextCharacterDropsTheLock) {
  const int slot = place("żółw", kFaller);
  type("żò");
  EXPECT_EQ(state.target, 0);
  EXPECT_EQ(state.slot(slot).kind, kFaller);
  type("żółw");
  EXPECT_EQ(state.slot(slot).kind, kGone);
}

TEST_F(Alphabets, CaseCountsInEveryAlphabet) {
  place("яблуко", kFaller);
  type("Я");
  EXPECT_EQ(state.target, 0);
  type("я");
  EXPECT_NE(state.target, 0);
}

TEST_F(Alphabets, TheTypedPartIsDrawnOneCellACharacter) {
  const int slot = place("щётка", kFaller, 80, 100, 1);
  type("щё");
  canvas.clear();
  game.dropTimer.fire();
  const auto& texts = canvas.texts();
  ASSERT_GE(texts.size(), 2u);
  const auto& typed = texts[texts.size() - 2];
  const auto& rest = texts.back();
  EXPECT_EQ(typed.text, "щё");
  EXPECT_EQ(rest.text, "тка");
  EXPECT_EQ(rest.x - typed.x, 2 * 8);
  EXPECT_EQ(state.slot(slot).kind, kFaller);
}

TEST_F(Alphabets, AFallerWearsOneGroundCellACharacter) {
  for (const auto& w : kWords) {
    for (int cell = 1; cell <= Ground::kCells; ++cell) state.ground[cell] = 2;
    place(w.text, kFaller, 80, 468, 1);
    game.dropTimer.fire();
    for (int cell = 11; cell <= 10 + w.length; ++cell) EXPECT_EQ(state.ground[cell], 1) << w.language << cell;
    EXPECT_EQ(state.ground[10], 2) << w.language;
    EXPECT_EQ(state.ground[11 + w.length], 2) << w.language;
  }
}

}  // namespace
}  // namespace corvane::testing
