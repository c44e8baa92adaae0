// A first keystroke locks the word of highest priority (the earliest among
// equals), matching keys advance it, and a completed word scores its value,
// counts as a hit and rebuilds ground by its kind and length.
#include <gtest/gtest.h>

#include <numeric>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

// Each test starts in a new game.
class Typing : public GameFixture {
 protected:
  void SetUp() override {
    create();
    newGame();
  }
  // Gone words in the slots before, so the words under test sit in the
  // slots a stage would give them.
  void skipTo(int slot) {
    while (state.NextSlot < slot) place("~", kGone);
  }
  // Sums every ground cell from 1 to kCells; the repair test measures a word's repairs as the rise
  // over 99 after ResetGround.
  int groundTotal() const {
    int total = 0;
    for (int cell = 1; cell <= TGround::kCells; ++cell) total += state.Ground[cell];
    return total;
  }
};

TEST_F(Typing, FirstKeyLocksByPriorityThenBySlot) {
  struct Case {
    std::uint8_t kind4;
    std::string text4;
    std::uint8_t kind6;
    std::string text6;
    int locked;
  };
  // Slots 4 and 6 both start with 'c' and slot 5 is gone. With two plain fallers the priorities
  // tie and the earlier slot 4 wins; in the other rows the kind in slot 6 outranks the one in slot
  // 4, so 6 is locked.
  const Case cases[] = {
      {kFaller, "cat", kFaller, "cut", 4},
      {kRightGlider, "cat", kFaller, "cut", 6},
      {kFastFaller, "cut", kRapidFaller, "cup", 6},
      {kRiser, "cut", kLeftDropper, "cup", 6},
  };
  for (const auto& c : cases) {
    // Restarting the slot counters and clearing the lock for each case keeps every row from seeing
    // the words or target left by the previous one.
    state.FirstLive = state.NextSlot = 1;
    skipTo(4);
    place(c.text4, c.kind4);
    place("~", kGone);
    place(c.text6, c.kind6);
    state.Target = 0;
    state.TargetPriority = 0;
    type("c");
    EXPECT_EQ(state.Target, c.locked) << c.text4 << "/" << c.text6;
    EXPECT_EQ(state.TypedCount, 1);
  }
}

TEST_F(Typing, AMismatchDropsTheLockAndTheSameKeyMayLockAnother) {
  const int cut = place("cut", kFaller);
  const int arm = place("arm", kFaller);
  type("C");
  EXPECT_EQ(state.Target, 0) << "case counts";
  type("cu");
  EXPECT_EQ(state.Target, cut);
  EXPECT_EQ(state.TypedCount, 2);
  // 'a' is not cut's third character, so the lock on cut drops, and the same key then locks arm
  // with one character typed.
  type("a");
  EXPECT_EQ(state.Target, arm);
  EXPECT_EQ(state.TypedCount, 1);
  // Escape clears both the target and its priority.
  type("\x1b");
  EXPECT_EQ(state.Target, 0);
  EXPECT_EQ(state.TargetPriority, 0);
}

TEST_F(Typing, ACompletedWordVanishesScoresAndRedrawsTheGround) {
  const int cat = place("cat", kFaller, 100, 100, 1.3);
  canvas.clear();
  type("cat");
  const std::uint32_t value = WordValue(state.slot(cat), 2800);  // kind is now gone: base
  EXPECT_EQ(state.slot(cat).Kind, kGone);
  EXPECT_DOUBLE_EQ(state.slot(cat).Y, kGoneY);
  EXPECT_EQ(state.Hits, 1);
  EXPECT_EQ(state.Score, value);
  EXPECT_EQ(game.lbScore.caption(), "Score: " + std::to_string(value));
  EXPECT_EQ(state.Target, 0);
  // The canvas was cleared just before typing, so these counts hold only what completing the word
  // drew.
  EXPECT_EQ(canvas.rects().size(), 99u);
  // The last text is drawn in the field background colour, erasing the word.
  EXPECT_EQ(canvas.texts().back().color, kFieldBackground);
}

TEST_F(Typing, RandomWordsScoreFourTimesTheValue) {
  // Closing and switching to random words before a new game makes the five-letter word score 4 ×
  // 46.
  game.menu.Quit1.activate();
  game.menu.Random1.activate();
  newGame();
  place("abcde", kFaller, 100, 100, 1.3);
  type("abcde");
  EXPECT_EQ(state.Score, 4u * 46u);
}

TEST_F(Typing, LongWordsOfHarderKindsRebuildGround) {
  struct Case {
    std::uint8_t kind;
    std::string text;
    int repairs;
  };
  // Repairs depend on kind and length together: a fast faller of 8 letters repairs nothing but one
  // of 9 repairs one, and a riser of 4 letters repairs nothing but one of 8 repairs two.
  const Case cases[] = {
      {kRapidFaller, "abcdefgh", 1}, {kRiser, "bcdefghi", 2},   {kRightGlider, "cdefghij", 1},
      {kLeftDropper, "defghijk", 1}, {kFastFaller, "efghijkl", 0}, {kFastFaller, "fghijklmn", 1},
      {kFaller, "ghijklmn", 0},      {kRiser, "hijk", 0},
  };
  for (const auto& c : cases) {
    // The ground is reset for each row so that repairs do not pile up across cases.
    ResetGround(state.Ground);
    place(c.text, c.kind);
    type(c.text);
    EXPECT_EQ(groundTotal(), 99 + c.repairs) << c.text << " kind " << int(c.kind);
  }
}

TEST_F(Typing, OneKeyCompletesOneLetterWordsAndLocksTheNext) {
  // Gone slots push "a" into slot 3 and arm into slot 5.
  skipTo(3);
  const int a = place("a", kFaller);
  place("~", kGone);
  const int arm = place("arm", kFaller);
  type("a");
  EXPECT_EQ(state.slot(a).Kind, kGone);
  EXPECT_EQ(state.Hits, 1);
  // The one-letter word scores nothing, yet its key also locks arm.
  EXPECT_EQ(state.Score, 0u);
  EXPECT_EQ(state.Target, arm);
}

}  // namespace
}  // namespace corvane::testing
