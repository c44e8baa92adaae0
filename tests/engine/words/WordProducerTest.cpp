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
#include "data/BuiltInWords.h"

namespace corvane::testing {
namespace {

class WordProducer : public GameFixture {
 protected:
  // Starts a game whose one stage has these quotas (fallers, gliders,
  // dropper units, special budget), all standing still.
  void startStage(std::uint16_t fallers, std::uint16_t gliders, std::uint16_t droppers,
                  std::uint16_t special) {
    if (state.playing) game.menu.closeGame.activate();
    dir.write("Stage.dat", stageFile({{fallers, 0, gliders, 0, droppers, 0, special, 1000}}));
    startUp();
    newGame();
  }
  const StageRow& row() const { return state.stages[state.currentStage]; }
  int pool() const { return row().fallerCount + row().gliderCount + row().dropperCount; }
  // One produce tick whose word then leaves at once, so that its first
  // character is free again for the next one.
  std::optional<DropWord> produceAndClear() {
    const int slot = state.nextSlot;
    game.produceTimer.fire();
    if (state.nextSlot == slot) return std::nullopt;
    const DropWord produced = state.slot(slot);
    state.slot(slot).kind = kGone;
    state.firstLive = state.nextSlot;
    return produced;
  }
  // The text of the next word placed, in at most a few ticks.
  std::string nextWord() {
    for (int tick = 0; tick < 20; ++tick) {
      if (const auto word = produceAndClear()) return word->text;
    }
    return {};
  }
};

// A built-in word, its first letter perhaps made a capital.
bool isBuiltInWord(std::string word) {
  if (word.empty()) return false;
  word.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(word.front())));
  return std::find(kBuiltInWords.begin(), kBuiltInWords.end(), word) != kBuiltInWords.end();
}

TEST_F(WordProducer, RandomStringsFitTheirLevel) {
  const std::pair<MenuItem MainMenu::*, std::size_t> levels[] = {
      {&MainMenu::amateur, 4}, {&MainMenu::professional, 6}, {&MainMenu::meniac, 9}, {&MainMenu::qel, 13}};
  startUp();
  game.menu.randomWords.activate();
  for (const auto& [level, longest] : levels) {
    (game.menu.*level).activate();
    newGame();
    std::set<std::size_t> lengths;
    for (int i = 0; i < 400; ++i) {
      state.stageTotal = 1000;
      if (const auto word = produceAndClear()) {
        lengths.insert(word->text.size());
        for (char c : word->text) {
          EXPECT_GE(c, '!');
          EXPECT_LE(c, '~');
        }
      }
    }
    EXPECT_EQ(*lengths.begin(), 2u);
    EXPECT_EQ(*lengths.rbegin(), longest);
    game.menu.closeGame.activate();
  }
}

TEST_F(WordProducer, ListWordsGrowLongerWithTheStage) {
  startUp();
  for (std::uint16_t stage : {1, 3}) {
    newGame();
    state.currentStage = stage;
    std::size_t longest = 0;
    for (int i = 0; i < 300; ++i) {
      state.stageTotal = 1000;
      if (const auto word = produceAndClear()) longest = std::max(longest, word->text.size());
    }
    EXPECT_EQ(longest, stage == 1 ? 8u : 9u);
    game.menu.closeGame.activate();
  }
}

TEST_F(WordProducer, FirstCharactersAreNeverShared) {
  startStage(40, 0, 0, 0);  // 52 first letters, upper and lower case, for 40 words
  for (int i = 0; i < 5000 && game.produceTimer.enabled(); ++i) {
    game.produceTimer.fire();
    // Standing words would refuse every later faller on top of them.
    state.slot(state.nextSlot - 1).y = 12.0 * state.nextSlot;
  }
  EXPECT_EQ(state.nextSlot, 41);
  std::set<char> firsts;
  for (int slot = 1; slot <= 40; ++slot) firsts.insert(state.slot(slot).text.front());
  EXPECT_EQ(firsts.size(), 40u);
  EXPECT_EQ(game.status.wordsLeftLabel.text(), "Left: 0");
}

TEST_F(WordProducer, NoFreeFirstCharacterMeansNoWordAndNothingSpent) {
  dir.write("01.txt", "#one\n#two\n#three\n");
  startStage(5, 0, 0, 0);
  game.produceTimer.fire();
  ASSERT_EQ(state.nextSlot, 2);
  const std::string label = game.status.wordsLeftLabel.text();
  game.produceTimer.fire();
  EXPECT_EQ(state.nextSlot, 2);
  EXPECT_EQ(row().fallerCount, 4);
  EXPECT_EQ(game.status.wordsLeftLabel.text(), label);
  EXPECT_TRUE(game.produceTimer.enabled());
}

TEST_F(WordProducer, KindsComeFromTheQuotasAndTheirBudgets) {
  struct Case {
    std::uint16_t fallers, gliders, droppers, special;
    std::set<int> allowed;
  };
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
      state.stageTotal = 1000;
      const auto word = produceAndClear();
      if (!word) continue;
      EXPECT_TRUE(c.allowed.count(word->kind)) << "kind " << int(word->kind);
      EXPECT_EQ(pool(), before - 1);
    }
  }
}

TEST_F(WordProducer, ARiserTradesFiveDropperUnitsForFourLaterWords) {
  startStage(0, 0, 5000, 0);
  bool sawRiser = false;
  for (int i = 0; i < 400 && !sawRiser; ++i) {
    const StageRow before = row();
    state.stageTotal = 5000;
    const auto word = produceAndClear();
    if (!word || word->kind != kRiser) continue;
    sawRiser = true;
    EXPECT_EQ(row().dropperCount, before.dropperCount - 5);
    EXPECT_EQ(row().fallerCount, before.fallerCount + 2);
    EXPECT_EQ(row().gliderCount, before.gliderCount + 2);
  }
  EXPECT_TRUE(sawRiser);
}

TEST_F(WordProducer, StartPositionsFollowTheKind) {
  startStage(200, 200, 1000, 0);
  for (int i = 0; i < 600; ++i) {
    state.stageTotal = 5000;
    const auto word = produceAndClear();
    if (!word) continue;
    const int n = static_cast<int>(word->text.size());
    switch (word->kind) {
      case kFaller:
        EXPECT_EQ(word->y, 0);
        EXPECT_EQ(static_cast<int>(word->x) % 8, 0);
        EXPECT_LE(word->x + 8 * n, 792);
        break;
      case kRightGlider: EXPECT_EQ(word->x, 0); EXPECT_LT(word->y, 468); break;
      case kLeftGlider: EXPECT_EQ(word->x, 800 - 8 * n); EXPECT_LT(word->y, 468); break;
      case kRightDropper: EXPECT_EQ(word->x, 0); EXPECT_LT(word->y, 80); break;
      case kLeftDropper: EXPECT_EQ(word->x, 800 - 8 * n); EXPECT_LT(word->y, 80); break;
      case kRiser:
        EXPECT_EQ(word->y, 468);
        EXPECT_EQ(static_cast<int>(word->x) % 8, 0);
        EXPECT_GE(word->x, 264);
        EXPECT_LE(word->x, 520);
        break;
      default: ADD_FAILURE() << "unexpected kind " << int(word->kind);
    }
  }
}

TEST_F(WordProducer, AWordOnTopOfItsKindIsRefusedButSpendsItsQuota) {
  startStage(0, 0, 200, 0);
  bool refused = false;
  for (int i = 0; i < 200 && !refused; ++i) {
    const int before = pool();
    const int slot = state.nextSlot;
    const std::string label = game.status.wordsLeftLabel.text();
    game.produceTimer.fire();  // droppers all start at the left or right edge, so they meet
    if (state.nextSlot == slot && pool() == before - 1) {
      refused = true;
      EXPECT_EQ(game.status.wordsLeftLabel.text(), label);
    }
    for (int s = state.firstLive; s < state.nextSlot; ++s) {
      if (state.slot(s).text.size() > 1) state.slot(s).text[0] = static_cast<char>(0x80 + s % 100);
    }
  }
  EXPECT_TRUE(refused);
}

TEST_F(WordProducer, AimedFallersCoverTheLastStandingCell) {
  for (int cell : {1, 50, 99}) {
    startStage(400, 0, 0, 0);
    for (int c = 1; c <= Ground::kCells; ++c) state.ground[c] = c == cell ? 1 : 0;
    int aimed = 0;
    for (int i = 0; i < 200; ++i) {
      state.stageTotal = 1000;
      const auto word = produceAndClear();
      if (!word || !state.aimedMode) continue;
      ++aimed;
      EXPECT_TRUE(isFaller(word->kind));
      EXPECT_EQ(word->y, 0);
      EXPECT_LE(word->x, 8 * (cell - 1) + 7) << "cell " << cell;
      EXPECT_GT(word->x + 8 * word->text.size(), 8.0 * (cell - 1)) << "cell " << cell;
      if (cell == 1) {
        EXPECT_EQ(word->x, 1);
      }
      if (cell == 99) {
        EXPECT_EQ(word->x + 8 * word->text.size(), 792);
      }
    }
    EXPECT_GT(aimed, 0) << "cell " << cell;
  }
}

TEST_F(WordProducer, ExhaustedQuotasStillDeliverTheWordsOwed) {
  startStage(3, 0, 0, 0);
  state.stages[1].fallerCount = 0;
  game.produceTimer.fire();
  EXPECT_EQ(state.slot(1).kind, kFaller);
  EXPECT_EQ(row().fallerCount, 0);
}

TEST_F(WordProducer, AWordFileThatCannotBeReadForAnyReasonGivesEveryStageTheBuiltInWords) {
  game.wordSource.readBytes = [](const std::filesystem::path&) -> std::optional<std::string> {
    throw std::bad_alloc();
  };
  startUp();
  EXPECT_EQ(state.words.size(), kBuiltInWordCount);
  EXPECT_TRUE(game.menu.autoWords.checked());
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(desktop.errors.empty());
  newGame();
  for (int stage = 1; stage <= 50; ++stage) {
    ASSERT_EQ(state.currentStage, stage);
    EXPECT_TRUE(isBuiltInWord(nextWord())) << "stage " << stage;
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
    if (text == note) timersDuringNote.push_back(game.dropTimer.enabled() || game.produceTimer.enabled());
  };
  startUp();
  newGame();
  EXPECT_EQ(desktop.messages, (std::vector<std::string>{"Stage 1", note}));
  const std::string atStageOne = nextWord();
  EXPECT_TRUE(isBuiltInWord(atStageOne)) << atStageOne;
  EXPECT_LE(atStageOne.size(), 8u);

  clearStage(1, 0);
  EXPECT_EQ(desktop.messages.back(), "Stage 2");
  EXPECT_TRUE(isBuiltInWord(nextWord()));

  clearStage(1, 0);  // nine letters fit from stage 3 on
  std::string atStageThree = nextWord();
  ASSERT_FALSE(atStageThree.empty());
  atStageThree.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(atStageThree.front())));
  EXPECT_NE(std::find(fileWords.begin(), fileWords.end(), atStageThree), fileWords.end()) << atStageThree;
  EXPECT_TRUE(game.menu.autoWords.checked()) << "the words score as list words";
  EXPECT_FALSE(game.menu.randomWords.checked());

  game.menu.closeGame.activate();
  desktop.messages.clear();
  newGame();
  EXPECT_EQ(desktop.messages, (std::vector<std::string>{"Stage 1", note})) << "told again in the next game";
  EXPECT_EQ(timersDuringNote, (std::vector<bool>{false, false}));
}

// The note speaks of list words only: with random strings chosen the list
// is not used, whatever stage it fails; chosen again, the list is.
TEST_F(WordProducer, RandomStringsNeverSayThatNoListWordFits) {
  dir.write("01.txt", "abcdefghi\nbcdefghij\ncdefghijk\n");
  startUp();
  game.menu.randomWords.activate();
  newGame();
  clearStage(1, 0);  // nor at stage 2, where no list word fits either
  EXPECT_EQ(desktop.messages,
            (std::vector<std::string>{"Stage 1",
                                      "Stage 1 cleared\rHitted:      1\rEscaped:   0\rBonus:    1000\rScore:     1000",
                                      "Stage 2"}));

  game.menu.closeGame.activate();
  game.menu.autoWords.activate();
  desktop.messages.clear();
  newGame();
  EXPECT_EQ(desktop.messages,
            (std::vector<std::string>{"Stage 1", "No word of 01.txt is short enough for stage 1.\rStages that your "
                                                 "words do not fit take the game's own words."}));
}

// The producer's own draws, each from its exact range and in its exact
// order, with every threshold met by a draw exactly on it.
class ProducerDraws : public ScriptedGameFixture {
 protected:
  // One produce tick: the word it placed, or nothing.
  std::optional<DropWord> produce() {
    const int slot = state.nextSlot;
    game.produceTimer.fire();
    if (state.nextSlot == slot) return std::nullopt;
    return state.slot(slot);
  }
  const StageRow& row() const { return state.stages[state.currentStage]; }
  std::array<std::uint16_t, 4> quotas() const {
    return {row().fallerCount, row().gliderCount, row().dropperCount, row().specialCount};
  }
  // The draws after the kind that place a word of that kind at the first
  // place it may start: the left edge, the top, the first riser column; a
  // dropper's or riser's drop points drawn as the highest of their ranges.
  static Draws firstPlaceDraws(std::uint8_t kind) {
    switch (kind) {
      case kRightGlider:
      case kLeftGlider: return {drawBelow(468, 0)};
      case kRightDropper:
      case kLeftDropper: return {drawBelow(80, 0), drawBelow(19, 0), drawBelow(19, 0), drawBelow(19, 0),
                                 drawBelow(19, 0), drawBelow(19, 0)};
      case kRiser: return {drawBelow(33, 0), drawBelow(30, 0), drawBelow(30, 0), drawBelow(30, 0),
                           drawBelow(30, 0)};
      default: return {drawReal(0.5)};
    }
  }
  // A stage of ten fallers, ten gliders and ten dropper units with a special
  // budget of 5, so the first special draw has p = 5 / 10; faller speed 2.0,
  // glider speed 1.7, dropper speed 1.6.
  static constexpr std::array<std::uint16_t, 8> kEveryGroup{10, 200, 10, 170, 10, 160, 5, 1000};
  // The kind draws that make the first word of that stage of this kind.
  static Draws kindDraws(std::uint8_t kind) {
    switch (kind) {
      case kFaller: return {drawBelow(30, 0), drawReal(0.5)};
      case kFastFaller: return {drawBelow(30, 0), drawReal(0.4), drawReal(0.2)};
      case kRapidFaller: return {drawBelow(30, 0), drawReal(0.4), drawReal(0.1)};
      case kRightGlider: return {drawBelow(30, 10), drawReal(0.5)};
      case kLeftGlider: return {drawBelow(30, 19), drawReal(0.6)};
      case kRightDropper: return {drawBelow(30, 20), drawReal(0.9), drawReal(0.5)};
      case kLeftDropper: return {drawBelow(30, 29), drawReal(0.9), drawReal(0.6)};
      default: return {drawBelow(30, 20), drawReal(0.0)};
    }
  }
};

TEST_F(ProducerDraws, KindsComeFromTheQuotasByTheirThresholds) {
  struct Case {
    std::array<std::uint16_t, 4> before;  // fallers, gliders, dropper units, special budget
    Draws draws;
    std::uint8_t kind;
    std::array<std::uint16_t, 4> after;
  };
  const Case cases[] = {
      // A faller is special below p = S / F (F before this faller): 1 / 4.
      {{4, 0, 0, 1}, {drawBelow(4, 3), drawReal(0.25)}, kFaller, {3, 0, 0, 1}},
      {{4, 0, 0, 1}, {drawBelow(4, 0), drawReal(0.2499999)}, kFastFaller, {3, 0, 0, 0}},
      {{4, 0, 0, 0}, {drawBelow(4, 0), drawReal(0.0)}, kFaller, {3, 0, 0, 0}},
      // With S >= 4 a second draw below 0.2 makes it rapid.
      {{4, 0, 0, 4}, {drawBelow(4, 0), drawReal(0.99), drawReal(0.2)}, kFastFaller, {3, 0, 0, 3}},
      {{4, 0, 0, 4}, {drawBelow(4, 0), drawReal(0.99), drawReal(0.1999999)}, kRapidFaller, {3, 0, 0, 0}},
      // c = random(F + G + D) + 1 picks fallers up to F, then gliders.
      {{2, 3, 0, 0}, {drawBelow(5, 1), drawReal(0.9)}, kFaller, {1, 3, 0, 0}},
      {{2, 3, 0, 0}, {drawBelow(5, 2), drawReal(0.5)}, kRightGlider, {2, 2, 0, 0}},
      {{2, 3, 0, 0}, {drawBelow(5, 4), drawReal(0.5000001)}, kLeftGlider, {2, 2, 0, 0}},
      // Then the dropper group: a riser at most 0.05 with five units.
      {{1, 1, 5, 0}, {drawBelow(7, 2), drawReal(0.05)}, kRiser, {3, 3, 0, 0}},
      {{1, 1, 5, 0}, {drawBelow(7, 6), drawReal(0.0500001), drawReal(0.5)}, kRightDropper, {1, 1, 4, 0}},
      {{1, 1, 5, 0}, {drawBelow(7, 2), drawReal(0.0500001), drawReal(0.5000001)}, kLeftDropper, {1, 1, 4, 0}},
      {{1, 1, 4, 0}, {drawBelow(6, 2), drawReal(0.0), drawReal(0.5)}, kRightDropper, {1, 1, 3, 0}},
  };
  for (const auto& c : cases) {
    startStage({c.before[0], 200, c.before[1], 170, c.before[2], 160, c.before[3], 1000});
    state.words = {"abcde"};
    queueListWord();
    queue(c.draws);
    queue(firstPlaceDraws(c.kind));
    const auto word = produce();
    ASSERT_TRUE(word) << "kind " << int(c.kind);
    EXPECT_EQ(word->kind, c.kind);
    EXPECT_EQ(quotas(), c.after) << "kind " << int(c.kind);
    EXPECT_EQ(script.report(), "") << "kind " << int(c.kind);
    script.reset();
  }
}

TEST_F(ProducerDraws, EachKindMovesAtItsSpeed) {
  const std::pair<std::uint8_t, double> speeds[] = {
      {kFaller, 2.0},      {kFastFaller, 3.0},   {kRapidFaller, 4.8}, {kRightGlider, 1.7},
      {kLeftGlider, 1.7},  {kRightDropper, 1.6}, {kLeftDropper, 1.6}, {kRiser, 3.6},
  };
  for (const auto& [kind, speed] : speeds) {
    startStage(kEveryGroup);
    state.words = {"abcde"};
    queueListWord();
    queue(kindDraws(kind));
    queue(firstPlaceDraws(kind));
    const auto word = produce();
    ASSERT_TRUE(word) << "kind " << int(kind);
    EXPECT_EQ(word->kind, kind);
    EXPECT_DOUBLE_EQ(word->speed, speed) << "kind " << int(kind);
  }
}

TEST_F(ProducerDraws, EachKindStartsWhereItsDrawsPutIt) {
  struct Case {
    std::string text;
    std::uint8_t kind;
    Draws start;
    double x, y;
  };
  const Case cases[] = {
      // A faller's X is (99 - n) w rounded, times 8, from v = random - 0.5:
      // w = v^2 / 0.5 up to v = 0, 1 - v^2 / 0.5 above it.
      {"abcde", kFaller, {drawReal(0.5)}, 0, 0},
      {"abcde", kFaller, {drawReal(0.5000001)}, 752, 0},
      {"abcde", kFaller, {drawReal(0.0)}, 376, 0},
      {"abcd", kFaller, {drawReal(0.0)}, 384, 0},   // 47.5 rounds to 48
      {"abcdef", kFaller, {drawReal(0.0)}, 368, 0},  // 46.5 rounds to 46
      {"abcde", kFaller, {drawReal(0.25)}, 96, 0},
      {"abcde", kFaller, {drawReal(0.75)}, 656, 0},
      {"abcde", kRightGlider, {drawBelow(468, 467)}, 0, 467},
      {"abcde", kLeftGlider, {drawBelow(468, 0)}, 760, 0},
      {"ab", kLeftGlider, {drawBelow(468, 467)}, 784, 467},
      {"abcde", kRightDropper, {drawBelow(80, 79)}, 0, 79},
      {"abcde", kLeftDropper, {drawBelow(80, 0)}, 760, 0},
      {"abcde", kRiser, {drawBelow(33, 0)}, 264, 468},
      {"abcde", kRiser, {drawBelow(33, 32)}, 520, 468},
  };
  for (const auto& c : cases) {
    startStage(kEveryGroup);
    state.words = {c.text};
    queueListWord();
    queue(kindDraws(c.kind));
    queue(c.start);
    Draws points = firstPlaceDraws(c.kind);
    queue(Draws(points.begin() + 1, points.end()));
    const auto word = produce();
    ASSERT_TRUE(word) << c.text << " kind " << int(c.kind);
    EXPECT_EQ(word->kind, c.kind);
    EXPECT_EQ(word->x, c.x) << c.text << " kind " << int(c.kind);
    EXPECT_EQ(word->y, c.y) << c.text << " kind " << int(c.kind);
  }
}

TEST_F(ProducerDraws, WordsComeFromTheSourceAndLevelChecked) {
  struct Case {
    MenuItem MainMenu::*source;
    MenuItem MainMenu::*level;
    int startChoice;  // 1 for stage 1, 2 for stage 5
    WordList list;
    std::string onField;  // a word already placed, live or gone
    std::uint8_t onFieldKind;
    Draws draws;
    std::string text;  // empty: no word this tick
  };
  const auto repeated = [](int times, Draws first, Draws draws) {
    for (int i = 0; i < times; ++i) first.insert(first.end(), draws.begin(), draws.end());
    return first;
  };
  const Draw bang = drawBelow(94, 0), tilde = drawBelow(94, 93), b = drawBelow(94, 65);
  const auto list = &MainMenu::autoWords;
  const auto strings = &MainMenu::randomWords;
  const auto pro = &MainMenu::professional;
  const Case cases[] = {
      // From the list: above 0.5 a lowercase first letter is upper-cased.
      {list, pro, 1, {"abcde"}, "", 0, {drawBelow(1, 0), drawReal(0.5)}, "abcde"},
      {list, pro, 1, {"abcde"}, "", 0, {drawBelow(1, 0), drawReal(0.5000001)}, "Abcde"},
      {list, pro, 1, {"9lives"}, "", 0, {drawBelow(1, 0), drawReal(0.9)}, "9lives"},
      // Longer than stage div 3 + 8 is drawn again: 8 at stage 1, 9 at stage 5.
      {list, pro, 1, {"abcdefghi", "abcdefgh"}, "", 0,
       {drawBelow(2, 0), drawReal(0.0), drawBelow(2, 1), drawReal(0.0)}, "abcdefgh"},
      {list, pro, 2, {"abcdefghij", "abcdefghi"}, "", 0,
       {drawBelow(2, 0), drawReal(0.0), drawBelow(2, 1), drawReal(0.0)}, "abcdefghi"},
      // A first letter on the field is drawn again; case counts.
      {list, pro, 1, {"avocado", "banana"}, "apple", kFaller,
       {drawBelow(2, 0), drawReal(0.0), drawBelow(2, 0), drawReal(0.6)}, "Avocado"},
      {list, pro, 1, {"avocado", "banana"}, "apple", kGone,
       {drawBelow(2, 0), drawReal(0.0), drawBelow(2, 1), drawReal(0.0)}, "banana"},
      // Twenty attempts, then no word.
      {list, pro, 1, {"avocado"}, "apple", kFaller, repeated(20, {}, {drawBelow(1, 0), drawReal(0.0)}), ""},
      // Every alphabet: the capital of its first letter, the length limit
      // in characters (not bytes), the clash of first characters, case
      // counting.
      {list, pro, 1, {"łódź"}, "", 0, {drawBelow(1, 0), drawReal(0.6)}, "Łódź"},
      {list, pro, 1, {"яблоко"}, "", 0, {drawBelow(1, 0), drawReal(0.6)}, "Яблоко"},
      {list, pro, 1, {"ωμέγα"}, "", 0, {drawBelow(1, 0), drawReal(0.6)}, "Ωμέγα"},
      {list, pro, 1, {"ığdır"}, "", 0, {drawBelow(1, 0), drawReal(0.6)}, "Iğdır"},
      {list, pro, 1, {"ščřžý"}, "", 0, {drawBelow(1, 0), drawReal(0.6)}, "Ščřžý"},
      {list, pro, 1, {"ßpiel"}, "", 0, {drawBelow(1, 0), drawReal(0.6)}, "ßpiel"},
      {list, pro, 1, {"čtvrtletí", "будинок"}, "", 0,
       {drawBelow(2, 0), drawReal(0.0), drawBelow(2, 1), drawReal(0.0)}, "будинок"},
      {list, pro, 1, {"źdźbłoża"}, "", 0, {drawBelow(1, 0), drawReal(0.0)}, "źdźbłoża"},
      {list, pro, 1, {"їжак", "žába"}, "їхати", kFaller,
       {drawBelow(2, 0), drawReal(0.0), drawBelow(2, 1), drawReal(0.0)}, "žába"},
      {list, pro, 1, {"їжак"}, "їхати", kFaller, {drawBelow(1, 0), drawReal(0.9)}, "Їжак"},
      {list, pro, 1, {"über", "öl"}, "ürün", kFaller,
       {drawBelow(2, 0), drawReal(0.0), drawBelow(2, 1), drawReal(0.0)}, "öl"},
      // Random strings: random(M - 1) + 2 characters of random(94) + 33,
      // never too long for the stage.
      {strings, &MainMenu::amateur, 1, {}, "", 0, {drawBelow(3, 2), bang, tilde, drawBelow(94, 32), b}, "!~Ab"},
      {strings, pro, 1, {}, "", 0, {drawBelow(5, 0), tilde, bang}, "~!"},
      {strings, &MainMenu::meniac, 1, {}, "", 0, {drawBelow(8, 0), b, b}, "bb"},
      {strings, &MainMenu::qel, 1, {}, "", 0, repeated(13, {drawBelow(12, 11)}, {b}), std::string(13, 'b')},
  };
  startUp();
  for (const auto& c : cases) {
    if (state.playing) game.menu.closeGame.activate();
    (game.menu.*c.source).activate();
    (game.menu.*c.level).activate();
    // Set before the stage starts, which looks for list words that fit it.
    if (!c.list.empty()) state.words = c.list;
    startStage({10, 200, 0, 170, 0, 160, 0, 1000}, 5, c.startChoice);
    if (!c.onField.empty()) place(c.onField, c.onFieldKind, 400, 200);
    queue(c.draws);
    // A plain faller at the left edge.
    if (!c.text.empty()) queue({drawBelow(10, 0), drawReal(0.9), drawReal(0.5)});
    const int slot = state.nextSlot;
    const auto word = produce();
    EXPECT_EQ(word ? word->text : "", c.text);
    EXPECT_EQ(state.nextSlot, slot + (c.text.empty() ? 0 : 1)) << c.text;
    EXPECT_EQ(row().fallerCount, c.text.empty() ? 10 : 9) << c.text;
    EXPECT_EQ(script.report(), "") << c.text;
    script.reset();
  }
}

// Aimed mode: while at most 19 ground cells stand, a run of fallers is
// aimed at them.
class AimedDraws : public ProducerDraws {
 protected:
  // Only the first `count` cells stand.
  void leaveStanding(int count) {
    for (int cell = 1; cell <= Ground::kCells; ++cell) state.ground[cell] = cell <= count ? 1 : 0;
  }
  // One produce tick whose word then leaves, so the next may take its
  // first letter and place.
  DropWord produceAndRetire() {
    const auto word = produce();
    EXPECT_TRUE(word);
    state.slot(state.nextSlot - 1).kind = kGone;
    state.firstLive = state.nextSlot;
    return word.value_or(DropWord{});
  }
};

TEST_F(AimedDraws, ARunStartsWithNineteenCellsEnoughFallersAndADrawAbove0_7) {
  struct Case {
    int startChoice;  // 1 for stage 1, 2 for stage 5
    std::uint16_t fallers;
    int standing;
    Draws draws;  // from the aim test on
    bool aimed;
    std::uint8_t aimedLeft;  // checked only when a run starts: it is set afresh then
  };
  // An aimed faller takes no kind draw: the special draw, then the cell
  // (the fifth standing one) and which of its letters lies over it.
  const Draws aimedAtCell5 = {drawReal(0.9), drawBelow(19, 4), drawBelow(4, 0)};
  const Draws plainAtLeftEdge = {drawReal(0.9), drawReal(0.5)};
  const auto join = [](Draws first, const Draws& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
  };
  const Case cases[] = {
      {1, 10, 19, join({drawBelow(19, 0), drawReal(0.7000001)}, aimedAtCell5), true, 6},
      {1, 10, 19, join({drawBelow(19, 0), drawReal(0.7), drawBelow(10, 0)}, plainAtLeftEdge), false, 0},
      {1, 10, 20, join({drawBelow(10, 0)}, plainAtLeftEdge), false, 0},
      {1, 9, 19, join({drawBelow(19, 0), drawBelow(9, 0)}, plainAtLeftEdge), false, 0},
      {2, 14, 19, join({drawBelow(19, 0), drawReal(0.99)}, aimedAtCell5), true, 10},
      {2, 13, 19, join({drawBelow(19, 0), drawBelow(13, 0)}, plainAtLeftEdge), false, 0},
  };
  for (const auto& c : cases) {
    startStage({c.fallers, 200, 0, 170, 0, 160, 0, 1000}, 5, c.startChoice);
    state.words = {"abcde"};
    leaveStanding(c.standing);
    queueListWord();
    queue(c.draws);
    const auto word = produce();
    ASSERT_TRUE(word);
    EXPECT_EQ(state.aimedMode, c.aimed) << c.fallers << " fallers, " << c.standing << " standing";
    if (c.aimed) {
      EXPECT_EQ(state.aimedLeft, c.aimedLeft) << c.fallers << " fallers, " << c.standing << " standing";
    }
    EXPECT_EQ(word->x, c.aimed ? 32 : 0) << c.fallers << " fallers, " << c.standing << " standing";
    EXPECT_EQ(script.report(), "") << c.fallers << " fallers, " << c.standing << " standing";
    script.reset();
  }
}

TEST_F(AimedDraws, AnAimedFallerCoversItsCellWithinTheField) {
  struct Case {
    int cell;        // the one standing cell
    std::uint32_t r;  // random(n - 1): letter r + 1 lies over the cell
    double x;
  };
  const Case cases[] = {
      {1, 0, 1},     {2, 0, 8},     {4, 3, 1},     {5, 3, 8},     {50, 2, 376},
      {60, 3, 448},  {94, 0, 744},  {96, 0, 752},  {99, 3, 752},
  };
  for (const auto& c : cases) {
    startStage({20, 200, 0, 170, 0, 160, 0, 1000});
    state.words = {"abcde"};
    for (int cell = 1; cell <= Ground::kCells; ++cell) state.ground[cell] = cell == c.cell ? 1 : 0;
    state.aimedMode = true;
    state.aimedLeft = 5;
    queueListWord();
    queue({drawReal(0.9), drawBelow(1, 0), drawBelow(4, c.r)});
    const auto word = produce();
    ASSERT_TRUE(word);
    EXPECT_EQ(word->kind, kFaller);
    EXPECT_EQ(word->x, c.x) << "cell " << c.cell << ", letter " << c.r + 1;
    EXPECT_EQ(word->y, 0);
    EXPECT_EQ(state.aimedLeft, 4);
    EXPECT_EQ(script.report(), "") << "cell " << c.cell << ", letter " << c.r + 1;
    script.reset();
  }
}

TEST_F(AimedDraws, ARunLastsStagePlusFiveWordsCarriesOnAndEndsWithTheFallers) {
  // Stage 1: twenty fallers; stage 2: two fallers and five gliders.
  dir.write("Stage.dat", stageFile({{20, 200, 0, 170, 0, 160, 0, 1000}, {2, 200, 5, 170, 0, 160, 0, 1000}}));
  startUp();
  newGame();
  state.words = {"abcde"};
  leaveStanding(19);
  const Draws trigger = {drawBelow(19, 0), drawReal(0.8)};
  const Draws aimed = {drawReal(0.9), drawBelow(19, 0), drawBelow(4, 0)};  // at cell 1: X = 1
  struct Call {
    bool clearStageFirst;
    Draws draws;
    bool aimedMode;
    std::uint8_t aimedLeft;
    std::uint8_t kind;
    double x;
  };
  const auto join = [](Draws first, const Draws& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
  };
  const Call calls[] = {
      {false, join(trigger, aimed), true, 6, kFaller, 1},
      {false, aimed, true, 5, kFaller, 1},
      {false, aimed, true, 4, kFaller, 1},
      {false, aimed, true, 3, kFaller, 1},
      {false, aimed, true, 2, kFaller, 1},
      {false, aimed, true, 1, kFaller, 1},
      // Stage + 5 = 6 words: the seventh call ends the run without a new aim test.
      {false, {drawBelow(14, 0), drawReal(0.9), drawReal(0.5)}, false, 0, kFaller, 0},
      {false, join(trigger, aimed), true, 6, kFaller, 1},
      {false, aimed, true, 5, kFaller, 1},
      // The next stage goes on with the run ...
      {true, aimed, true, 4, kFaller, 1},
      {false, aimed, true, 3, kFaller, 1},
      // ... until its fallers are spent.
      {false, {drawBelow(5, 0), drawReal(0.5), drawBelow(468, 0)}, false, 2, kRightGlider, 0},
  };
  int number = 0;
  for (const auto& call : calls) {
    ++number;
    if (call.clearStageFirst) clearStage(9, 0);
    queueListWord();
    queue(call.draws);
    const DropWord word = produceAndRetire();
    EXPECT_EQ(state.aimedMode, call.aimedMode) << "call " << number;
    EXPECT_EQ(state.aimedLeft, call.aimedLeft) << "call " << number;
    EXPECT_EQ(word.kind, call.kind) << "call " << number;
    EXPECT_EQ(word.x, call.x) << "call " << number;
    ASSERT_EQ(script.report(), "") << "call " << number;
  }
  EXPECT_EQ(state.currentStage, 2);
}

}  // namespace
}  // namespace corvane::testing
