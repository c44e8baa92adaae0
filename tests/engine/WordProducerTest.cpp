// Each produce tick places at most one word: its text fits the source and
// level, its first character is not on the field, its kind comes from the
// stage's quotas, and it starts where its kind starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <new>
#include <optional>
#include <set>

#include "GameFixture.h"
#include "data/WordsContentUnit.h"

namespace corvane::testing {
namespace {

// Appends the eight values after a fixed two-byte prefix, each as a little-endian 16-bit pair with
// the low byte first; 1000 (0x03E8), for example, becomes 0xE8 then 0x03.
std::string stageRow(std::array<std::uint16_t, 8> row) {
  std::string bytes = {1, 0};
  for (std::uint16_t v : row) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
  }
  return bytes;
}

class WordProducer : public GameFixture {
 protected:
  // Starts a game whose one stage has these quotas (fallers, gliders,
  // dropper units, special budget), all standing still.
  void startStage(std::uint16_t fallers, std::uint16_t gliders, std::uint16_t droppers,
                  std::uint16_t special) {
    // Quits any game left running by an earlier case, so the stage file written next is read by a
    // fresh create() and newGame().
    if (state.Playing) game.menu.Quit1.activate();
    // Written before create(), so the game loads this single stage.
    dir.write("Stage.dat", stageRow({fallers, 0, gliders, 0, droppers, 0, special, 1000}));
    create();
    newGame();
  }
  const TStageInfo& row() const { return state.Stages[state.CurrentStage]; }
  // Sums only the three word quotas, not the special budget; the tests use it to check that each
  // placed word spends exactly one unit.
  int pool() const { return row().FallerCount + row().GliderCount + row().DropperCount; }
  // One produce tick whose word then leaves at once, so that its first
  // character is free again for the next one.
  std::optional<TDropWord> produceAndClear() {
    // If NextSlot has not moved after the tick, no word was placed.
    const int slot = state.NextSlot;
    game.tmProduce.fire();
    if (state.NextSlot == slot) return std::nullopt;
    // The word is copied before its slot is marked gone, so the caller sees the kind that was
    // produced.
    const TDropWord produced = state.slot(slot);
    state.slot(slot).Kind = kGone;
    // Moving FirstLive up to NextSlot leaves no live word, so no first character stays taken.
    state.FirstLive = state.NextSlot;
    return produced;
  }
  // The text of the next word placed, in at most a few ticks.
  std::string nextWord() {
    for (int tick = 0; tick < 20; ++tick) {
      if (const auto word = produceAndClear()) return word->Text;
    }
    // An empty string means nothing was placed in 20 ticks; isBuiltInWord rejects it.
    return {};
  }
};

// A built-in word, its first letter perhaps made a capital.
bool isBuiltInWord(std::string word) {
  if (word.empty()) return false;
  // Only the first character is lowered, because produced words may start with a capital; "Apple"
  // is looked up as "apple".
  word.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(word.front())));
  return std::find(kBuiltInWords.begin(), kBuiltInWords.end(), word) != kBuiltInWords.end();
}

TEST_F(WordProducer, RandomStringsFitTheirLevel) {
  // Each level's menu item is paired with the length of its longest random string.
  const std::pair<MenuItem MainMenu::*, std::size_t> levels[] = {
      {&MainMenu::Amateur, 4}, {&MainMenu::Professional, 6}, {&MainMenu::Meniac, 9}, {&MainMenu::Qel, 13}};
  create();
  // Random is chosen first because the level items are open only for random strings.
  game.menu.Random1.activate();
  for (const auto& [level, longest] : levels) {
    (game.menu.*level).activate();
    newGame();
    std::set<std::size_t> lengths;
    for (int i = 0; i < 400; ++i) {
      // Set back to 1000 before every tick so the loop keeps producing.
      state.StageTotal = 1000;
      if (const auto word = produceAndClear()) {
        lengths.insert(word->Text.size());
        for (char c : word->Text) {
          // Every character is printable ASCII from '!' to '~', so a space never appears.
          EXPECT_GE(c, '!');
          EXPECT_LE(c, '~');
        }
      }
    }
    // 400 draws are enough to reach both ends: every level's shortest string has 2 characters.
    EXPECT_EQ(*lengths.begin(), 2u);
    EXPECT_EQ(*lengths.rbegin(), longest);
    game.menu.Quit1.activate();
  }
}

TEST_F(WordProducer, ListWordsGrowLongerWithTheStage) {
  create();
  for (std::uint16_t stage : {1, 3}) {
    newGame();
    // Set after newGame(), so each tick picks words for stage 1 or stage 3.
    state.CurrentStage = stage;
    std::size_t longest = 0;
    for (int i = 0; i < 300; ++i) {
      state.StageTotal = 1000;
      if (const auto word = produceAndClear()) longest = std::max(longest, word->Text.size());
    }
    // The longest list word is 8 letters at stage 1 and 9 at stage 3.
    EXPECT_EQ(longest, stage == 1 ? 8u : 9u);
    game.menu.Quit1.activate();
  }
}

TEST_F(WordProducer, FirstCharactersAreNeverShared) {
  startStage(40, 0, 0, 0);  // 52 first letters, upper and lower case, for 40 words
  // The loop stops when the timer turns itself off, once the quota is spent.
  for (int i = 0; i < 5000 && game.tmProduce.enabled(); ++i) {
    game.tmProduce.fire();
    // Standing words would refuse every later faller on top of them.
    state.slot(state.NextSlot - 1).Y = 12.0 * state.NextSlot;
  }
  // A NextSlot of 41 means slots 1 to 40 were all filled.
  EXPECT_EQ(state.NextSlot, 41);
  std::set<char> firsts;
  for (int slot = 1; slot <= 40; ++slot) firsts.insert(state.slot(slot).Text.front());
  // The words are never cleared, so 40 distinct first characters show that no two live words share
  // one.
  EXPECT_EQ(firsts.size(), 40u);
  EXPECT_EQ(game.lbLeftWords.caption(), "Left: 0");
}

TEST_F(WordProducer, NoFreeFirstCharacterMeansNoWordAndNothingSpent) {
  // All three words start with '#', so only one of them can be live at a time.
  dir.write("01.txt", "#one\n#two\n#three\n");
  startStage(5, 0, 0, 0);
  game.tmProduce.fire();
  ASSERT_EQ(state.NextSlot, 2);
  const std::string label = game.lbLeftWords.caption();
  game.tmProduce.fire();
  EXPECT_EQ(state.NextSlot, 2);
  // The refused tick spends nothing: 5 less the one placed word leaves 4.
  EXPECT_EQ(row().FallerCount, 4);
  EXPECT_EQ(game.lbLeftWords.caption(), label);
  // The timer stays on, so later ticks try again.
  EXPECT_TRUE(game.tmProduce.enabled());
}

TEST_F(WordProducer, KindsComeFromTheQuotasAndTheirBudgets) {
  struct Case {
    std::uint16_t fallers, gliders, droppers, special;
    std::set<int> allowed;
  };
  // A special budget of 0 gives plain fallers only; 3 adds fast fallers; 400 gives only fast or
  // rapid ones; glider and dropper quotas give either direction of each.
  const Case cases[] = {
      {40, 0, 0, 0, {kFaller}},
      {40, 0, 0, 3, {kFaller, kFastFaller}},
      {40, 0, 0, 400, {kFastFaller, kRapidFaller}},
      {0, 40, 4, 0, {kRightGlider, kLeftGlider, kRightDropper, kLeftDropper}},
  };
  for (const auto& c : cases) {
    startStage(c.fallers, c.gliders, c.droppers, c.special);
    for (int i = 0; i < 200 && pool() > 0; ++i) {
      const int before = pool();
      state.StageTotal = 1000;
      const auto word = produceAndClear();
      if (!word) continue;
      EXPECT_TRUE(c.allowed.count(word->Kind)) << "kind " << int(word->Kind);
      EXPECT_EQ(pool(), before - 1);
    }
  }
}

// Each time, the pool shrinks by one: 5 dropper units leave and 4 come back, 2 as fallers and 2 as
// gliders.
TEST_F(WordProducer, ARiserTradesFiveDropperUnitsForFourLaterWords) {
  startStage(0, 0, 5000, 0);
  bool sawRiser = false;
  for (int i = 0; i < 400 && !sawRiser; ++i) {
    const TStageInfo before = row();
    state.StageTotal = 5000;
    const auto word = produceAndClear();
    if (!word || word->Kind != kRiser) continue;
    sawRiser = true;
    EXPECT_EQ(row().DropperCount, before.DropperCount - 5);
    EXPECT_EQ(row().FallerCount, before.FallerCount + 2);
    EXPECT_EQ(row().GliderCount, before.GliderCount + 2);
  }
  EXPECT_TRUE(sawRiser);
}

TEST_F(WordProducer, StartPositionsFollowTheKind) {
  startStage(200, 200, 1000, 0);
  for (int i = 0; i < 600; ++i) {
    state.StageTotal = 5000;
    const auto word = produceAndClear();
    if (!word) continue;
    // Characters are 8 pixels wide, so a word of n letters spans 8 * n pixels; a 5-letter faller
    // must start at X 752 or less.
    const int n = static_cast<int>(word->Text.size());
    switch (word->Kind) {
      case kFaller:
        EXPECT_EQ(word->Y, 0);
        EXPECT_EQ(static_cast<int>(word->X) % 8, 0);
        EXPECT_LE(word->X + 8 * n, 792);
        break;
      case kRightGlider: EXPECT_EQ(word->X, 0); EXPECT_LT(word->Y, 468); break;
      case kLeftGlider: EXPECT_EQ(word->X, 800 - 8 * n); EXPECT_LT(word->Y, 468); break;
      case kRightDropper: EXPECT_EQ(word->X, 0); EXPECT_LT(word->Y, 80); break;
      case kLeftDropper: EXPECT_EQ(word->X, 800 - 8 * n); EXPECT_LT(word->Y, 80); break;
      // A riser starts on the bottom row at Y 468, at a multiple of 8 between 264 and 520.
      case kRiser:
        EXPECT_EQ(word->Y, 468);
        EXPECT_EQ(static_cast<int>(word->X) % 8, 0);
        EXPECT_GE(word->X, 264);
        EXPECT_LE(word->X, 520);
        break;
      // Fast and rapid fallers count as unexpected here, because the special budget is 0.
      default: ADD_FAILURE() << "unexpected kind " << int(word->Kind);
    }
  }
}

TEST_F(WordProducer, AWordOnTopOfItsKindIsRefusedButSpendsItsQuota) {
  startStage(0, 0, 200, 0);
  bool refused = false;
  for (int i = 0; i < 200 && !refused; ++i) {
    const int before = pool();
    const int slot = state.NextSlot;
    const std::string label = game.lbLeftWords.caption();
    game.tmProduce.fire();  // droppers all start at the left or right edge, so they meet
    // A tick that places nothing yet spends one unit is the refusal being looked for.
    if (state.NextSlot == slot && pool() == before - 1) {
      refused = true;
      EXPECT_EQ(game.lbLeftWords.caption(), label);
    }
    for (int s = state.FirstLive; s < state.NextSlot; ++s) {
      // Live words get first characters from 0x80 upward, outside the printable range that
      // produced words use, so a shared first character never blocks a word and overlap is the
      // only thing left to refuse it.
      if (state.slot(s).Text.size() > 1) state.slot(s).Text[0] = static_cast<char>(0x80 + s % 100);
    }
  }
  EXPECT_TRUE(refused);
}

TEST_F(WordProducer, AimedFallersCoverTheLastStandingCell) {
  for (int cell : {1, 50, 99}) {
    startStage(400, 0, 0, 0);
    // Cells are numbered from 1; only the chosen cell is left standing.
    for (int c = 1; c <= TGround::kCells; ++c) state.Ground[c] = c == cell ? 1 : 0;
    int aimed = 0;
    for (int i = 0; i < 200; ++i) {
      state.StageTotal = 1000;
      const auto word = produceAndClear();
      if (!word || !state.AimedMode) continue;
      ++aimed;
      EXPECT_TRUE(isFaller(word->Kind));
      EXPECT_EQ(word->Y, 0);
      // The word's span, from X to X + 8n, must overlap the cell's pixels; cell 50 covers pixels
      // 392 to 399.
      EXPECT_LE(word->X, 8 * (cell - 1) + 7) << "cell " << cell;
      EXPECT_GT(word->X + 8 * word->Text.size(), 8.0 * (cell - 1)) << "cell " << cell;
      if (cell == 1) {
        EXPECT_EQ(word->X, 1);
      }
      if (cell == 99) {
        // Cell 99 covers pixels 784 to 791, so the word ends flush at 792.
        EXPECT_EQ(word->X + 8 * word->Text.size(), 792);
      }
    }
    EXPECT_GT(aimed, 0) << "cell " << cell;
  }
}

TEST_F(WordProducer, ExhaustedQuotasStillDeliverTheWordsOwed) {
  startStage(3, 0, 0, 0);
  // The quota is emptied by hand, but the stage still owes words.
  state.Stages[1].FallerCount = 0;
  game.tmProduce.fire();
  EXPECT_EQ(state.slot(1).Kind, kFaller);
  // The count stays at 0 and does not go below it.
  EXPECT_EQ(row().FallerCount, 0);
}

TEST_F(WordProducer, AWordFileThatCannotBeReadForAnyReasonGivesEveryStageTheBuiltInWords) {
  // Reading the word file throws; create() must still finish without a message or an error.
  game.readWordFileBytes = []() -> std::optional<std::string> { throw std::bad_alloc(); };
  create();
  EXPECT_EQ(state.WordList.size(), kBuiltInWordCount);
  EXPECT_TRUE(game.menu.Auto1.checked());
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(desktop.errors.empty());
  newGame();
  for (int stage = 1; stage <= 50; ++stage) {
    ASSERT_EQ(state.CurrentStage, stage);
    EXPECT_TRUE(isBuiltInWord(nextWord())) << "stage " << stage;
    // Clearing the stage moves on to the next one, so all 50 stages are checked.
    clearStage(1, 0);
  }
}

TEST_F(WordProducer, StagesNoListWordFitsTakeBuiltInWordsAndSaySoOnceAGame) {
  const std::vector<std::string> fileWords = {"abcdefghi", "bcdefghij", "cdefghijk"};
  dir.write("01.txt", "abcdefghi\nbcdefghij\ncdefghijk\n");
  const std::string note =
      "No word of 01.txt is short enough for stage 1.\rStages that your words do not fit take the game's own words.";
  std::vector<bool> timersDuringNote;
  desktop.duringMessage = [&](const std::string& text) {
    // Records whether a timer runs while the note is on screen.
    if (text == note) timersDuringNote.push_back(game.tmDrop.enabled() || game.tmProduce.enabled());
  };
  create();
  newGame();
  EXPECT_EQ(desktop.messages, (std::vector<std::string>{"Stage 1", note}));
  const std::string atStageOne = nextWord();
  EXPECT_TRUE(isBuiltInWord(atStageOne)) << atStageOne;
  // The built-in word must also fit stage 1's limit of 8 letters.
  EXPECT_LE(atStageOne.size(), 8u);

  clearStage(1, 0);
  EXPECT_EQ(desktop.messages.back(), "Stage 2");
  EXPECT_TRUE(isBuiltInWord(nextWord()));

  clearStage(1, 0);  // nine letters fit from stage 3 on
  std::string atStageThree = nextWord();
  ASSERT_FALSE(atStageThree.empty());
  atStageThree.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(atStageThree.front())));
  EXPECT_NE(std::find(fileWords.begin(), fileWords.end(), atStageThree), fileWords.end()) << atStageThree;
  EXPECT_TRUE(game.menu.Auto1.checked()) << "the words score as list words";
  EXPECT_FALSE(game.menu.Random1.checked());

  game.menu.Quit1.activate();
  desktop.messages.clear();
  newGame();
  EXPECT_EQ(desktop.messages, (std::vector<std::string>{"Stage 1", note})) << "told again in the next game";
  // Two entries, one per game, show the note is not repeated for stage 2; false for both means no
  // timer ran under either note.
  EXPECT_EQ(timersDuringNote, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace corvane::testing
