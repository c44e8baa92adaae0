// A practice game draws its list words to train the weak characters, with
// every other rule of the word source unchanged; a list that cannot train
// anything plays as a normal game and says so once; missed words come back
// until typed right twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "engine/GameHistory.h"
#include "engine/GameRecorder.h"
#include "engine/GameRecord.h"

namespace corvane::testing {
namespace {

constexpr int kDraws = 10'000;
const PracticeFocus kWeakQ = {{U'q', 5.0}};
const std::string kTrainsNothing =
    "No word of the list holds a character this practice trains.\rThe words are chosen as in a normal game.";
const std::string kNoMissedWords =
    "You have missed no word in your last games.\rThis practice trains your weakest characters.";

// 100 words of three letters, 10 of them with a q.
std::string hundredWordsFile() {
  std::string file;
  for (char first = 'a'; first <= 'j'; ++first) {
    for (char second = 'a'; second <= 'j'; ++second) file += std::string{first, second, first == 'a' ? 'q' : 'e', '\n'};
  }
  return file;
}

bool holdsQ(const std::string& word) { return word.find('q') != std::string::npos; }

class PracticeGame : public GameFixture {
 protected:
  PracticeGame() : GameFixture(20261217) {}

  void newPractice(const PracticeFocus& focus, const std::vector<std::string>& missed = {}) {
    desktop.answer("Ann");
    game.newPracticeGame(focus, missed);
    ASSERT_TRUE(state.playing);
  }
  // The share of q-words among the next words, no word on the field.
  double qShare() {
    int qWords = 0;
    for (int draw = 0; draw < kDraws; ++draw) qWords += holdsQ(game.wordSource.nextWord());
    return static_cast<double>(qWords) / kDraws;
  }
  long messagesSaying(const std::string& text) const {
    return std::count(desktop.messages.begin(), desktop.messages.end(), text);
  }
};

// By hand: 10 q-words of weight 5 beside 90 of weight 1 take 50/140 =
// 0.357 of the draws, a normal game 0.1; three standard deviations over
// 10,000 draws are 0.0144 and 0.009.
TEST_F(PracticeGame, QWordsComeOverThreeTimesAsOftenAndANewGameIsNormalAgain) {
  dir.write("01.txt", hundredWordsFile());
  startUp();
  newPractice(kWeakQ);
  const double practised = qShare();
  EXPECT_NEAR(practised, 50.0 / 140.0, 0.0144);
  EXPECT_GE(practised, 3 * 0.1);
  EXPECT_EQ(messagesSaying(kTrainsNothing), 0);

  game.menu.closeGame.activate();
  newGame();
  EXPECT_NEAR(qShare(), 0.1, 0.009) << "New Game plays the list as it is";
}

// Stage 1 takes words of up to 8 characters; a practice changes which words
// come, never that rule.
TEST_F(PracticeGame, TheStagesLengthLimitStillHolds) {
  dir.write("01.txt", "quizzically\nqat\nabcdefghijk\n");
  startUp();
  newPractice(kWeakQ);
  for (int draw = 0; draw < 1000; ++draw) {
    const std::string word = game.wordSource.nextWord();
    EXPECT_TRUE(word == "qat" || word == "Qat") << word;
  }
}

TEST_F(PracticeGame, AListThatCannotTrainPlaysAsANormalGameAndSaysSoOnce) {
  struct Case {
    const char* what;
    std::string file;
    PracticeFocus focus;
  };
  const Case cases[] = {
      {"no word holds a weak character", "abc\nbcd\ncde\n", kWeakQ},
      {"a list of one word", "queen\n", kWeakQ},
      {"a history without weakness", "queen\nabc\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("01.txt", c.file);
    desktop.messages.clear();
    startUp();
    newPractice(c.focus);
    for (int draw = 0; draw < 100; ++draw) EXPECT_FALSE(game.wordSource.nextWord().empty()) << "a stage never stalls";
    EXPECT_EQ(game.wordSource.practiceStatus(), "Practice") << "no character named";
    game.menu.closeGame.activate();
    EXPECT_EQ(messagesSaying(kTrainsNothing), 1);
  }
}

// With the same seed and the same focus, the same words in the same order.
TEST_F(PracticeGame, TheSameSeedAndHistoryGiveTheSameWords) {
  dir.write("01.txt", hundredWordsFile());
  startUp();
  const auto wordsOfAPractice = [this](std::uint64_t seed) {
    random.seed(seed);
    newPractice(kWeakQ, {"zebra"});
    std::vector<std::string> words;
    for (int draw = 0; draw < 200; ++draw) words.push_back(game.wordSource.nextWord());
    game.menu.closeGame.activate();
    return words;
  };
  const auto first = wordsOfAPractice(5);
  EXPECT_EQ(wordsOfAPractice(5), first);
  EXPECT_NE(wordsOfAPractice(6), first);
}

// "zebra" is not in the list: it comes only as a missed word, about one
// word in three, until typed right twice on the field.
TEST_F(PracticeGame, AMissedWordComesBackUntilTypedRightTwice) {
  dir.write("01.txt", hundredWordsFile());
  startUp();
  newPractice(kWeakQ, {"zebra"});
  const auto zebras = [this] {
    int count = 0;
    for (int draw = 0; draw < 300; ++draw) {
      const std::string word = game.wordSource.nextWord();
      count += word == "zebra" || word == "Zebra";
    }
    return count;
  };
  EXPECT_GT(zebras(), 60) << "about 100 of 300";
  for (const char* shown : {"zebra", "Zebra"}) {
    EXPECT_GT(zebras(), 0) << "still returning";
    place(shown, kFaller);
    type(shown);
    // The drop tick's part: the typed word leaves the slots that block its
    // first character.
    state.firstLive = state.nextSlot;
  }
  EXPECT_EQ(zebras(), 0) << "retired";
}

// Game > Practice asks for the focus of the player who just gave their
// name; a game without a history behind it practises the starting set.
TEST_F(PracticeGame, GamePracticeTrainsTheFocusOfThePlayerWhoGaveTheirName) {
  dir.write("01.txt", "quiz\nexit\nabc\nöl\n");
  startUp();
  desktop.answer("Ann");
  game.menu.practice.activate();
  EXPECT_EQ(desktop.messages.back(), "Stage 1\rToday: q, z, x") << "the starting set";
  EXPECT_FALSE(game.menu.practice.enabled()) << "not during a game";
  game.menu.closeGame.activate();
  EXPECT_TRUE(game.menu.practice.enabled());

  std::vector<std::string> asked;
  game.practiceFocusOf = [&asked](const std::string& player) {
    asked.push_back(player);
    return PracticeFocus{{U'ö', 4.0}};
  };
  desktop.answer("Zoë");
  game.menu.practice.activate();
  EXPECT_EQ(asked, (std::vector<std::string>{"Zoë"}));
  EXPECT_EQ(desktop.messages.back(), "Stage 1\rToday: ö");
}

// Keeps what reaches the recorder of replays.
struct KeepingRecorder : GameRecorder {
  void gameStarted(const GameStart& start) override { practices.push_back(start.practice); }
  void happened(GameEvent) override { ++events; }
  void typed(char32_t, std::int64_t) override { ++events; }
  void gameEnded(std::uint16_t, std::uint32_t) override { ++ends; }
  std::vector<std::optional<PracticeStart>> practices;
  int events = 0;
  int ends = 0;
};

// A replay must bring back the words a practice drew, which came from the
// player's history: the recorder hears of a practice like any game, with
// the focus and the missed words it started from; of a normal game, with
// none.
TEST_F(PracticeGame, APracticeIsRecordedWithTheFocusAndWordsItStartedFrom) {
  KeepingRecorder recorder;
  game.setRecorder(recorder);
  dir.write("01.txt", hundredWordsFile());
  startUp();
  const auto playABit = [this] {
    game.produceTimer.fire();
    game.dropTimer.fire();
    game.keyTyped(U'a', 0);
    game.menu.closeGame.activate();
  };
  newPractice(kWeakQ, {"aqe", "", "bee", "aqe"});
  playABit();
  desktop.answer("Ann");
  game.menu.practice.activate();
  game.menu.closeGame.activate();
  newGame();
  playABit();

  const PracticeFocus qzx = {{U'q', 3.0}, {U'z', 3.0}, {U'x', 3.0}};
  const std::vector<std::optional<PracticeStart>> expected = {
      PracticeStart{kWeakQ, {"aqe", "bee"}},  // the missed words once each, as they return
      PracticeStart{qzx, {}},                 // Game > Practice without a history
      std::nullopt,
  };
  EXPECT_EQ(recorder.practices, expected);
  EXPECT_GE(recorder.events, 6);
  EXPECT_EQ(recorder.ends, 3);
}

// score.dat holds games as the rules play them; the history keeps both,
// the practice marked.
TEST_F(PracticeGame, APracticeIsRecordedAsPracticeAndStaysOutOfTheScoreFile) {
  RecordingHistory history;
  game.flow.setHistory(&history);
  dir.write("01.txt", hundredWordsFile());
  startUp();
  newPractice(kWeakQ);
  state.score = 500;
  game.menu.closeGame.activate();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "score.dat"));
  EXPECT_EQ(game.highScores.table().count, 0);
  EXPECT_EQ(dialogs.markedEntries, (std::vector<int>{0})) << "no entry of the player's to mark";

  newGame();
  state.score = 500;
  game.menu.closeGame.activate();
  EXPECT_EQ(game.highScores.table().count, 1);
  EXPECT_EQ(dialogs.markedEntries, (std::vector<int>{0, 1}));

  ASSERT_EQ(history.games.size(), 2u);
  EXPECT_TRUE(history.games[0].practice);
  EXPECT_EQ(history.games[0].trainedCharacters, std::u32string(1, U'q'));
  EXPECT_EQ(history.games[0].score, 500u);
  EXPECT_FALSE(history.games[1].practice);
  EXPECT_TRUE(history.games[1].trainedCharacters.empty());
}

// The history learns a game's words by their text as shown: typed right,
// let escape, or mistyped (a wrong key while typing it).
TEST_F(PracticeGame, AGameTellsTheHistoryWhichWordsWereTypedRightAndWhichMissed) {
  RecordingHistory history;
  game.flow.setHistory(&history);
  dir.write("01.txt", hundredWordsFile());
  startUp();
  newGame();
  place("Zebra", kFaller, 300, 100);
  type("Zebra");
  place("quartz", kFaller, 400, 100);
  type("qux");
  place("jinx", kFaller, 80, 468, 1);
  game.dropTimer.fire();
  game.menu.closeGame.activate();
  ASSERT_EQ(history.games.size(), 1u);
  EXPECT_EQ(history.games[0].words,
            (WordOutcomes{{"Zebra", {1, 0, 1}}, {"quartz", {0, 1, 0}}, {"jinx", {0, 1, 0}}}));
}

// Game > Practice missed words brings back what the history gives for the
// player who just gave their name, says so on the first box and on the
// status line, counts down as they are learnt, and says once when there is
// none to bring back.
TEST_F(PracticeGame, PracticeMissedWordsBringsBackThePlayersMissedWords) {
  dir.write("01.txt", hundredWordsFile());
  startUp();
  std::vector<std::string> asked;
  game.missedWordsOf = [&asked](const std::string& player) {
    asked.push_back(player);
    return std::vector<std::string>{"zebra", "jinx"};
  };
  desktop.answer("Zoë");
  game.menu.practiceMissedWords.activate();
  EXPECT_EQ(asked, (std::vector<std::string>{"Zoë"}));
  EXPECT_EQ(desktop.messages.back(), "Stage 1\rToday: q, z, x and 2 missed words");
  EXPECT_EQ(game.wordSource.practiceStatus(), "Practice: q, z, x    Missed words left: 2");
  EXPECT_FALSE(game.menu.practiceMissedWords.enabled()) << "not during a game";
  for (int right = 0; right < 2; ++right) {
    place("zebra", kFaller);
    type("zebra");
    state.firstLive = state.nextSlot;
  }
  EXPECT_EQ(game.wordSource.practiceStatus(), "Practice: q, z, x    Missed words left: 1");
  game.menu.closeGame.activate();
  EXPECT_TRUE(game.menu.practiceMissedWords.enabled());

  game.missedWordsOf = [](const std::string&) { return std::vector<std::string>(); };
  desktop.messages.clear();
  desktop.answer("Zoë");
  game.menu.practiceMissedWords.activate();
  EXPECT_EQ(messagesSaying(kNoMissedWords), 1);
  EXPECT_EQ(desktop.messages.back(), "Stage 1\rToday: q, z, x") << "the characters are still trained";
  game.menu.closeGame.activate();
  desktop.answer("Zoë");
  game.menu.practice.activate();
  EXPECT_EQ(messagesSaying(kNoMissedWords), 1) << "a practice of characters asks for no words";
  EXPECT_EQ(game.wordSource.practiceStatus(), "Practice: q, z, x");
}

TEST_F(PracticeGame, TheFirstStageBoxNamesTheTrainedCharacters) {
  struct Case {
    const char* what;
    std::string file;
    PracticeFocus focus;
    std::string firstBox;
  };
  const Case cases[] = {
      {"a practice", "quiz\nöl\nabc\n", {{U'q', 5.0}, {U'ö', 3.0}, {U'z', 2.0}}, "Stage 1\rToday: q, ö, z"},
      {"a practice that trains nothing", "abc\nbcd\n", kWeakQ, "Stage 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("01.txt", c.file);
    startUp();
    desktop.messages.clear();
    newPractice(c.focus);
    const auto firstBox = std::find_if(desktop.messages.begin(), desktop.messages.end(),
                                       [](const std::string& text) { return text.starts_with("Stage 1"); });
    ASSERT_NE(firstBox, desktop.messages.end());
    EXPECT_EQ(*firstBox, c.firstBox);
    clearStage(5, 0);
    EXPECT_EQ(desktop.messages.back(), "Stage 2") << "only the first box names them";
    game.menu.closeGame.activate();
  }
  desktop.messages.clear();
  newGame();
  EXPECT_EQ(desktop.messages, (std::vector<std::string>{"Stage 1"})) << "a normal game";
}

}  // namespace
}  // namespace corvane::testing
