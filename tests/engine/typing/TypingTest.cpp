// A first keystroke locks the word of highest priority (the earliest among
// equals), matching keys advance it, and a completed word scores its value,
// counts as a hit and rebuilds ground by its kind and length.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

class Typing : public GameFixture {
 protected:
  void SetUp() override {
    startUp();
    newGame();
  }
  // Gone words in the slots before, so the words under test sit in the
  // slots a stage would give them.
  void skipTo(int slot) {
    while (state.nextSlot < slot) place("~", kGone);
  }
};

// Each case fills slots 4 and 6 around a gone word in slot 5 and types "c", so the locked slot and
// its priority show which kind wins: a faller (8) beats a right glider (5) and locks slot 6, while
// two words of equal priority, like right and left glider at 5, lock the earlier slot 4; a gone
// word never locks.
TEST_F(Typing, FirstKeyLocksByPriorityThenBySlot) {
  struct Case {
    std::uint8_t kind4;
    std::string text4;
    std::uint8_t kind6;
    std::string text6;
    int locked;
    std::uint8_t priority;
  };
  const Case cases[] = {
      {kFaller, "cat", kFaller, "cut", 4, 8},
      {kRightGlider, "cat", kFaller, "cut", 6, 8},
      {kRightGlider, "cat", kLeftGlider, "cut", 4, 5},
      {kLeftGlider, "cat", kRiser, "cut", 6, 6},
      {kRiser, "cut", kLeftDropper, "cup", 6, 7},
      {kLeftDropper, "cut", kRightDropper, "cup", 4, 7},
      {kRightDropper, "cut", kFaller, "cup", 6, 8},
      {kFaller, "cut", kFastFaller, "cup", 6, 9},
      {kFastFaller, "cut", kRapidFaller, "cup", 6, 10},
      {kRapidFaller, "cut", kFastFaller, "cup", 4, 10},
      {kGone, "cut", kRightGlider, "cup", 6, 5},
  };
  for (const auto& c : cases) {
    // Rewinding the slots and clearing the lock at the end makes every case start from an empty
    // field with nothing locked, instead of going on from the previous case's words and target.
    state.firstLive = state.nextSlot = 1;
    skipTo(4);
    place(c.text4, c.kind4);
    place("~", kGone);
    place(c.text6, c.kind6);
    state.target = 0;
    state.targetPriority = 0;
    type("c");
    EXPECT_EQ(state.target, c.locked) << int(c.kind4) << "/" << int(c.kind6);
    EXPECT_EQ(state.typedCount, 1);
    EXPECT_EQ(state.targetPriority, c.priority) << int(c.kind4) << "/" << int(c.kind6);
  }
}

// Uppercase "C" matches no lowercase word. "cu" locks cut with two keys typed. "a" then mismatches
// cut's "t", so the lock drops and the same key locks arm with a count of 1. Escape clears both
// target and priority.
TEST_F(Typing, AMismatchDropsTheLockAndTheSameKeyMayLockAnother) {
  const int cut = place("cut", kFaller);
  const int arm = place("arm", kFaller);
  type("C");
  EXPECT_EQ(state.target, 0) << "case counts";
  type("cu");
  EXPECT_EQ(state.target, cut);
  EXPECT_EQ(state.typedCount, 2);
  type("a");
  EXPECT_EQ(state.target, arm);
  EXPECT_EQ(state.typedCount, 1);
  type("\x1b");
  EXPECT_EQ(state.target, 0);
  EXPECT_EQ(state.targetPriority, 0);
}

TEST_F(Typing, ACompletedWordVanishesScoresAndRedrawsTheGround) {
  const int cat = place("cat", kFaller, 100, 100, 1.3);  // 30000 x 1.3 / 2800: 13
  canvas.clear();
  type("cat");
  EXPECT_EQ(state.slot(cat).kind, kGone);
  EXPECT_DOUBLE_EQ(state.slot(cat).y, kGoneY);
  EXPECT_EQ(state.hits, 1);
  EXPECT_EQ(state.score, 13u);
  EXPECT_EQ(game.status.scoreLabel.text(), "Score: 13");
  EXPECT_EQ(state.target, 0);
  // After the canvas is cleared, completing the word redraws the ground, counted here in
  // rectangles, and the last text drawn is in the field background colour.
  EXPECT_EQ(canvas.rects().size(), 99u);
  EXPECT_EQ(canvas.texts().back().color, kFieldBackground);
}

// Kinds scale the base 46: fast faller and riser double it to 92, rapid faller gives 230, gliders
// 69 and droppers 32. Random strings multiply each by four, for example 230 becomes 920.
TEST_F(Typing, ACompletedWordScoresItsKindsValueFourTimesForRandomWords) {
  // A 5-letter word at speed 1.3 in stage 1 (interval 2800) has the base 46.
  struct Case {
    MenuItem MainMenu::*source;
    std::uint8_t kind;
    std::uint32_t score;
  };
  const auto list = &MainMenu::autoWords;
  const auto strings = &MainMenu::randomWords;
  const Case cases[] = {
      {list, kFaller, 46},          {list, kFastFaller, 92},      {list, kRapidFaller, 230},
      {list, kRightGlider, 69},     {list, kLeftGlider, 69},      {list, kRightDropper, 32},
      {list, kLeftDropper, 32},     {list, kRiser, 92},           {strings, kFaller, 184},
      {strings, kRapidFaller, 920}, {strings, kLeftGlider, 276},  {strings, kRightDropper, 128},
  };
  for (const auto& c : cases) {
    // The word source is switched between closing the running game and starting the next, so each
    // case plays under its own source.
    game.menu.closeGame.activate();
    (game.menu.*c.source).activate();
    newGame();
    place("abcde", c.kind, 100, 100, 1.3);
    type("abcde");
    EXPECT_EQ(state.score, c.score) << "kind " << int(c.kind);
  }
}

// The gone word keeps slot 4 between "a" in slot 3 and arm in slot 5. One key completes "a", which
// scores nothing but counts a hit, and the same key then locks arm.
TEST_F(Typing, OneKeyCompletesOneLetterWordsAndLocksTheNext) {
  skipTo(3);
  const int a = place("a", kFaller);
  place("~", kGone);
  const int arm = place("arm", kFaller);
  type("a");
  EXPECT_EQ(state.slot(a).kind, kGone);
  EXPECT_EQ(state.hits, 1);
  EXPECT_EQ(state.score, 0u);
  EXPECT_EQ(state.target, arm);
}

// Each ground repair takes one draw of random(99), so the draws a completed
// word asks for are its repairs.
class RepairDraws : public ScriptedGameFixture {
 protected:
  void SetUp() override { startUp(); }
  // Sums every ground cell from 1 to Ground::kCells; cells are indexed from 1.
  int groundTotal() const {
    int total = 0;
    for (int cell = 1; cell <= Ground::kCells; ++cell) total += state.ground[cell];
    return total;
  }
};

// Each expected repair queues one draw below 99, which answers with the repair's index, and the
// ground total must end at 99 plus the repairs. An empty script.report() confirms the word drew
// exactly those draws. For example, a list-word fast faller repairs nothing at "abcdefgh" and once
// at "abcdefghi".
TEST_F(RepairDraws, LongWordsOfHarderKindsRebuildGroundPastTheSettingsThreshold) {
  struct Case {
    MenuItem MainMenu::*source;
    MenuItem MainMenu::*level;
    std::uint8_t kind;
    std::string text;
    int repairs;
  };
  const auto list = &MainMenu::autoWords;
  const auto strings = &MainMenu::randomWords;
  const auto amateur = &MainMenu::amateur, pro = &MainMenu::professional, meniac = &MainMenu::meniac,
             qel = &MainMenu::qel;
  const Case cases[] = {
      // Words from the list: threshold 3 whatever the level.
      {list, pro, kRapidFaller, "abcdefgh", 1},   {list, pro, kRiser, "abcdefgh", 2},
      {list, pro, kRightGlider, "abcdefgh", 1},   {list, pro, kLeftDropper, "abcdefgh", 1},
      {list, pro, kFastFaller, "abcdefgh", 0},    {list, pro, kFastFaller, "abcdefghi", 1},
      {list, pro, kFaller, "abcdefghi", 0},       {list, pro, kRiser, "abcd", 0},
      {list, pro, kRightGlider, "abcdefg", 0},    {list, pro, kLeftDropper, "abcdefg", 0},
      {list, amateur, kRapidFaller, "abcde", 0},  {list, qel, kRiser, "abcdef", 1},
      // Random strings: -1 for Amateur, 0 Professional, 2 Meniac, 5 Qel.
      {strings, amateur, kRiser, "ab", 1},        {strings, amateur, kRapidFaller, "abcd", 1},
      {strings, amateur, kRapidFaller, "ab", 1},  {strings, amateur, kFaller, "abcdefghi", 0},
      {strings, pro, kRapidFaller, "ab", 0},      {strings, pro, kRiser, "abcd", 2},
      {strings, pro, kRightGlider, "abcde", 1},   {strings, pro, kRightDropper, "abcde", 1},
      {strings, pro, kRightDropper, "abcdefgh", 2},
      {strings, meniac, kRapidFaller, "abcd", 0}, {strings, meniac, kRapidFaller, "abcde", 1},
      {strings, meniac, kLeftGlider, "abcdefg", 1}, {strings, qel, kRapidFaller, "abcdefg", 0},
      {strings, qel, kRapidFaller, "abcdefgh", 1}, {strings, qel, kRiser, "abcde", 0},
      {strings, qel, kFastFaller, "abcdefghijk", 1},
  };
  for (const auto& c : cases) {
    // The previous case's game may still be running, so it is closed before the menus are changed.
    if (state.playing) game.menu.closeGame.activate();
    game.menu.randomWords.activate();  // the levels can be chosen only then
    (game.menu.*c.level).activate();
    (game.menu.*c.source).activate();
    newGame();
    place(c.text, c.kind);
    // Repairs beyond the queued draws, or fewer than queued, would show in script.report() or in
    // the ground total.
    for (int repair = 0; repair < c.repairs; ++repair) script.queueBelow(99, static_cast<std::uint32_t>(repair));
    type(c.text);
    EXPECT_EQ(groundTotal(), 99 + c.repairs) << c.text << " kind " << int(c.kind);
    EXPECT_EQ(state.hits, 1);
    EXPECT_EQ(script.report(), "") << c.text << " kind " << int(c.kind);
    // Clears queued and recorded draws so the next case's check sees only its own.
    script.reset();
  }
}

}  // namespace
}  // namespace corvane::testing
