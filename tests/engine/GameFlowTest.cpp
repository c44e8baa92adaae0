// A game runs from start-up through New Game, its stages and game over with
// exactly the messages, menu states, labels and scores the player expects.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "GameFixture.h"
#include "data/WordsContentUnit.h"
#include "toolkit/TextLines.h"

namespace corvane::testing {
namespace {

using Messages = std::vector<std::string>;

struct MenuStates {
  bool newGame, scoreList, quit, settings;
};

void expectMenus(const MainMenu& menu, MenuStates expected) {
  EXPECT_EQ(menu.NewGame1.enabled(), expected.newGame);
  EXPECT_EQ(menu.ScoreList1.enabled(), expected.scoreList);
  EXPECT_EQ(menu.Quit1.enabled(), expected.quit);
  EXPECT_EQ(menu.Settings1.enabled(), expected.settings);
  EXPECT_TRUE(menu.Exit1.enabled());
  EXPECT_TRUE(menu.Help1.enabled());
}

constexpr MenuStates kIdle{true, true, false, true};
constexpr MenuStates kPlaying{false, false, true, false};

class GameFlow : public GameFixture {};

TEST_F(GameFlow, StartUpLeavesTheGameIdle) {
  create();
  expectMenus(game.menu, kIdle);
  EXPECT_TRUE(game.menu.Auto1.checked());
  EXPECT_TRUE(game.menu.Professional.checked());
  EXPECT_FALSE(game.menu.Level1.enabled());
  EXPECT_TRUE(game.lbPlayerName.visible());
  EXPECT_TRUE(game.lbLeftWords.visible());
  EXPECT_FALSE(game.lbScore.visible());
  EXPECT_FALSE(game.lbStage.visible());
  EXPECT_EQ(state.CurrentStage, 1);
  EXPECT_EQ(state.WordList.size(), kBuiltInWordCount);
  EXPECT_EQ(canvas.fontName(), "Courier");
  ASSERT_EQ(canvas.rects().size(), 1u);
  EXPECT_EQ(canvas.rects()[0].brush, kFieldBackground);
  EXPECT_EQ(canvas.rects()[0].right, 792);
  EXPECT_EQ(canvas.rects()[0].bottom, 500);
  EXPECT_FALSE(game.tmProduce.enabled());
  EXPECT_FALSE(game.tmDrop.enabled());
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(GameFlow, CancellingTheNamePromptChangesNothing) {
  create();
  canvas.clear();
  game.menu.NewGame1.activate();
  EXPECT_EQ(desktop.prompts, (Messages{"Please input your name", "The max length of the name is 10"}));
  expectMenus(game.menu, kIdle);
  EXPECT_TRUE(canvas.rects().empty());
  EXPECT_TRUE(state.PlayerName.empty());
  EXPECT_FALSE(game.tmDrop.enabled());
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(GameFlow, AnEmptyNameAsksAgainAndALongOneIsCut) {
  create();
  desktop.answer("");
  desktop.answer("Abcdefghi jklm");
  game.menu.NewGame1.activate();
  EXPECT_EQ(desktop.prompts.size(), 4u);
  EXPECT_EQ(state.PlayerName, "Abcdefghi ");
  EXPECT_EQ(game.lbPlayerName.caption(), "Player Name: Abcdefghi ");
}

TEST_F(GameFlow, LineBreaksNeverReachAName) {
  create();
  desktop.answer("\r\n");
  desktop.answer("Ann\nBo");
  game.menu.NewGame1.activate();
  EXPECT_EQ(desktop.prompts.size(), 4u);
  EXPECT_EQ(state.PlayerName, "AnnBo");
}

TEST_F(GameFlow, NewGameStartsTheFirstStage) {
  create();
  newGame();
  EXPECT_EQ(desktop.messages, (Messages{"Stage 1"}));
  expectMenus(game.menu, kPlaying);
  EXPECT_EQ(game.lbPlayerName.caption(), "Player Name: Ann");
  EXPECT_EQ(game.lbScore.caption(), "Score: 0");
  EXPECT_EQ(game.lbStage.caption(), "Stage: 1");
  EXPECT_EQ(game.lbLeftWords.caption(), "Left: 20");
  for (const Label* label : {&game.lbPlayerName, &game.lbScore, &game.lbStage, &game.lbLeftWords}) {
    EXPECT_TRUE(label->visible());
  }
  EXPECT_TRUE(game.tmProduce.enabled());
  EXPECT_EQ(game.tmProduce.interval(), 2800);
  EXPECT_TRUE(game.tmDrop.enabled());
  EXPECT_EQ(game.tmDrop.interval(), 50);
  EXPECT_EQ(state.StageTotal, 20);
  EXPECT_EQ(state.FirstLive, 1);
  EXPECT_EQ(state.NextSlot, 1);
  int yellow = 0;
  for (const auto& r : canvas.rects()) yellow += r.top == 480 && r.brush == rgb(255, 255, 0);
  EXPECT_EQ(yellow, 99);
}

TEST_F(GameFlow, AClearedStageShowsItsSummaryAndBonus) {
  create();
  newGame();
  clearStage(15, 5);
  EXPECT_EQ(desktop.messages, (Messages{"Stage 1",
                                        "Stage 1 cleared\rHitted:      15\rEscaped:   5\r"
                                        "Bonus:    931\rScore:     931",
                                        "Stage 2"}));
  EXPECT_EQ(state.Score, 931u);
  EXPECT_EQ(game.lbScore.caption(), "Score: 931");
  EXPECT_EQ(game.lbStage.caption(), "Stage: 2");
  EXPECT_EQ(state.Hits, 0);

  clearStage(0, 28);
  EXPECT_EQ(desktop.messages[3], "Stage 2 cleared\rHitted:      0\rEscaped:   28\r"
                                 "Bonus:    0\rScore:     931");
}

TEST(StageBonus, GrowsWithTheStageAndTheShareTyped) {
  EXPECT_EQ(StageBonus(1, 1.0), 1000u);
  EXPECT_EQ(StageBonus(1, 0.75), 931u);
  EXPECT_EQ(StageBonus(2, 1.0), 2297u);
  EXPECT_EQ(StageBonus(50, 0.0), 0u);
  EXPECT_GT(StageBonus(33, 1.0), 65535u) << "the bonus must not wrap at 16 bits";
}

TEST_F(GameFlow, AGameStartedAtStageFiveShowsNoSummary) {
  create();
  game.stageSelection.select(2);
  game.SelectStageOk();
  newGame();
  EXPECT_EQ(desktop.messages, (Messages{"Stage 5"}));
  EXPECT_EQ(state.StageTotal, 37);
}

TEST_F(GameFlow, CloseGameEntersTheResultAndReturnsToIdle) {
  create();
  game.stageSelection.select(3);  // chosen during the game's setup, applied at game over
  newGame();
  clearStage(20, 0);
  clearStage(20, 0);
  const std::uint32_t score = state.Score;
  ASSERT_EQ(state.CurrentStage, 3);

  game.menu.Quit1.activate();
  EXPECT_EQ(desktop.messages.back(), "Game over!\rYou score is: " + std::to_string(score));
  ASSERT_EQ(dialogs.shownScores.size(), 1u);
  EXPECT_EQ(dialogs.shownScores[0].ScoreCount, 1);
  EXPECT_EQ(dialogs.shownScores[0][1].Stage, 3);
  EXPECT_EQ(dialogs.shownScores[0][1].Score, score);
  expectMenus(game.menu, kIdle);
  for (const Label* label : {&game.lbPlayerName, &game.lbScore, &game.lbStage, &game.lbLeftWords}) {
    EXPECT_FALSE(label->visible());
  }
  EXPECT_FALSE(game.tmDrop.enabled());
  EXPECT_FALSE(game.tmProduce.enabled());
  EXPECT_EQ(state.Score, 0u);
  EXPECT_EQ(state.CurrentStage, 9);
  EXPECT_EQ(loadTextLines("score.dat"), (Messages{"Ann", "3", std::to_string(score)}));
  EXPECT_EQ(canvas.rects().back().brush, kFieldBackground);
  EXPECT_EQ(canvas.rects().back().right, 792);

  canvas.clear();
  newGame("Bob");
  EXPECT_EQ(state.CurrentStage, 9);
  EXPECT_EQ(state.Score, 0u);
  for (int cell = 1; cell <= TGround::kCells; ++cell) EXPECT_EQ(state.Ground[cell], 1);
}

TEST_F(GameFlow, WinningTheLastStageEndsTheGameOnePast) {
  dir.write("Stage.dat", stageFile({{2, 130, 0, 170, 0, 160, 0, 1000}}));
  create();
  newGame();
  clearStage(2, 0);
  EXPECT_EQ(desktop.messages,
            (Messages{"Stage 1", "You won the game!", "Game over!\rYou score is: 0"}));
  EXPECT_EQ(dialogs.shownScores.at(0)[1].Stage, 2);
}

TEST_F(GameFlow, AStartStageBeyondAShortTableIsBroughtWithinIt) {
  dir.write("Stage.dat", stageFile({{2, 130, 0, 170, 0, 160, 0, 1000},
                                    {3, 130, 0, 170, 0, 160, 0, 1000}}));
  create();
  game.stageSelection.select(6);
  game.SelectStageOk();
  newGame();
  EXPECT_EQ(desktop.messages, (Messages{"Stage 2"}));
  EXPECT_EQ(state.StageTotal, 3);
}

TEST_F(GameFlow, TheResultIsSavedBeforeGameOverIsShown) {
  create();
  newGame();
  state.Score = 700;
  std::optional<Messages> fileDuringGameOver;
  desktop.duringMessage = [&](const std::string& text) {
    if (text.starts_with("Game over!")) fileDuringGameOver = loadTextLines("score.dat");
  };
  game.menu.Quit1.activate();
  EXPECT_EQ(fileDuringGameOver, (Messages{"Ann", "1", "700"}));
}

TEST_F(GameFlow, ClosingWithNothingUnsavedLeavesTheFileAlone) {
  create();
  newGame();
  state.Score = 500;
  EXPECT_TRUE(game.FormClose());
  EXPECT_FALSE(std::filesystem::exists("score.dat")) << "the running game is not entered";

  // A folder in the file's place would fail any save: a game already saved
  // is not saved again.
  game.menu.Quit1.activate();
  std::filesystem::remove("score.dat");
  std::filesystem::create_directory("score.dat");
  EXPECT_TRUE(game.FormClose());
  EXPECT_TRUE(desktop.errors.empty());
  EXPECT_TRUE(desktop.questions.empty());
}

TEST_F(GameFlow, AFailedSaveIsToldAfterTheScoreListAndTheGameStillEnds) {
  create();
  std::filesystem::create_directory("score.dat");
  newGame();
  state.Score = 700;
  std::optional<std::size_t> errorsDuringList;
  dialogs.whileShown = [&](const std::string&) { errorsDuringList = desktop.errors.size(); };
  game.menu.Quit1.activate();
  EXPECT_EQ(errorsDuringList, 0u);
  EXPECT_EQ(desktop.errors,
            (Messages{"Cannot create file score.dat\r" + (dir.path() / "score.dat").string() + "\rIs a directory"}));
  expectMenus(game.menu, kIdle);
  ASSERT_EQ(dialogs.shownScores.size(), 1u);
  EXPECT_EQ(dialogs.shownScores[0][1].Score, 700u) << "the list shows the result all the same";
}

struct CloseCase {
  const char* what;
  std::vector<QuitAnswer> answers;
  bool closes;
  std::size_t questions;
};

class ClosingWithAFailingSave : public GameFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingWithAFailingSave, ShowsTheFailureAndOffersAWayOut) {
  const CloseCase& c = GetParam();
  SCOPED_TRACE(c.what);
  create();
  std::filesystem::create_directory("score.dat");
  newGame();
  game.menu.Quit1.activate();
  newGame("Bob");
  desktop.errors.clear();
  desktop.quitAnswers.assign(c.answers.begin(), c.answers.end());

  EXPECT_EQ(game.FormClose(), c.closes);
  const std::string failure = "Cannot create file score.dat\r" + (dir.path() / "score.dat").string() + "\rIs a directory";
  EXPECT_EQ(desktop.errors, Messages(c.questions, failure));
  EXPECT_EQ(desktop.questions,
            Messages(c.questions,
                     "Your results are not saved in score.dat.\rQuit without saving them, try again, or stay?"));
  EXPECT_TRUE(game.paused()) << "the running stage waits behind the boxes";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ClosingWithAFailingSave,
    ::testing::Values(CloseCase{"Enter: quit without saving", {}, true, 1},
                      CloseCase{"try again while it fails, then quit",
                                {QuitAnswer::TryAgain, QuitAnswer::TryAgain, QuitAnswer::QuitWithoutSaving}, true, 3},
                      CloseCase{"stay", {QuitAnswer::Stay}, false, 1}));

TEST_F(GameFlow, AfterStayingTheResultsAreSavedOnceTheFileCanBeWritten) {
  create();
  std::filesystem::create_directory("score.dat");
  newGame();
  state.Score = 700;
  game.menu.Quit1.activate();
  desktop.quitAnswers.push_back(QuitAnswer::Stay);
  EXPECT_FALSE(game.FormClose());
  std::filesystem::remove("score.dat");
  EXPECT_TRUE(game.FormClose());
  EXPECT_EQ(desktop.questions.size(), 1u);
  EXPECT_EQ(loadTextLines("score.dat"), (Messages{"Ann", "1", "700"}));
}

TEST_F(GameFlow, KeysAreIgnoredOutsideAGame) {
  create();
  place("cat", kFaller);
  type("c");
  EXPECT_EQ(state.Target, 0);
  newGame();
  game.menu.Quit1.activate();
  place("dog", kFaller);
  type("d");
  EXPECT_EQ(state.Target, 0);
}

TEST_F(GameFlow, AnUnusableWordFileSwitchesToRandomWords) {
  dir.write("01.txt", "\r\n\r\n" + std::string(50, 'x') + "\n");
  create();
  EXPECT_EQ(desktop.messages, (Messages{"File 01.txt invalid!"}));
  EXPECT_TRUE(game.menu.Random1.checked());
  EXPECT_FALSE(game.menu.Auto1.checked());
  EXPECT_FALSE(game.menu.Auto1.enabled());
  EXPECT_TRUE(game.menu.Level1.enabled());
}

TEST_F(GameFlow, AUtf8WordFileTellsOnceHowManyWordsItLeftOut) {
  dir.write("01.txt", "caf\xC3\xA9\nw\xC5\x82" "asny\nna\xC3\xAF" "ve\n");
  create();
  EXPECT_EQ(desktop.messages,
            (Messages{"1 word of 01.txt was left out: it uses characters the game cannot show."}));
  EXPECT_EQ(state.WordList, (TWordList{"caf\xE9", "na\xEF" "ve"}));
  EXPECT_TRUE(game.menu.Auto1.checked());
}

TEST_F(GameFlow, AScoreFileThatCannotBeReadIsToldAtStartUp) {
  std::filesystem::create_directory("score.dat");
  create();
  EXPECT_EQ(desktop.errors, (Messages{"Cannot read file score.dat\r" + (dir.path() / "score.dat").string() +
                                      "\rIs a directory\rThe game will not write over it."}));
  EXPECT_EQ(state.CurrentStage, 1);
  EXPECT_EQ(canvas.rects().size(), 1u);
}

TEST_F(GameFlow, ScoreListShowsWhatAnotherGameSavedMeanwhile) {
  create();
  dir.write("score.dat", "Eve\r\n4\r\n700\r\n");
  game.menu.ScoreList1.activate();
  ASSERT_EQ(dialogs.shownScores.size(), 1u);
  EXPECT_EQ(dialogs.shownScores[0].ScoreCount, 1);
  EXPECT_EQ(dialogs.shownScores[0][1], (TScoreList{"Eve", 4, 700}));
}

TEST_F(GameFlow, AMalformedScoreFileIsReportedAndStartUpCompletes) {
  dir.write("score.dat", "Ann\r\nx\r\n10\r\nBob\r\n2\r\n5\r\n");
  create();
  EXPECT_EQ(desktop.errors, (Messages{"'x' is not a valid integer value"}));
  EXPECT_EQ(state.CurrentStage, 1);
  EXPECT_EQ(canvas.rects().size(), 1u);
  EXPECT_EQ(state.Scores[2].Name, "Bob");
}

TEST_F(GameFlow, SettingsKeepExactlyOneSourceAndOneLevel) {
  create();
  game.menu.Random1.activate();
  EXPECT_TRUE(game.menu.Level1.enabled());
  game.menu.Meniac.activate();
  game.menu.Meniac.activate();
  game.menu.Auto1.activate();
  EXPECT_FALSE(game.menu.Level1.enabled());
  EXPECT_TRUE(game.menu.Auto1.checked());
  EXPECT_FALSE(game.menu.Random1.checked());
  int checked = 0;
  for (const MenuItem* level : game.menu.Level1.children()) checked += level->checked();
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(game.menu.Meniac.checked());

  newGame();
  game.menu.SelectStage1.activate();
  EXPECT_EQ(dialogs.stageDialogs, 0) << "Settings is closed during a game";
}

TEST_F(GameFlow, HelpWithoutItsPageSaysSo) {
  create();
  game.menu.KVHelp1.activate();
  EXPECT_EQ(desktop.opened, (Messages{"Vuriduved.adi"}));
  EXPECT_EQ(desktop.messages, (Messages{"Help file \"VurIDUved.adi\" not found!"}));
  game.menu.ScoreList1.activate();
  EXPECT_EQ(desktop.messages.back(), "No score saved!");
  EXPECT_TRUE(dialogs.shownScores.empty());
}

TEST_F(GameFlow, StatusLabelsHaveTheirColoursAndStartingStates) {
  create();
  const struct {
    const Label* label;
    Color color;
    bool visible;
  } labels[] = {
      {&game.lbScore, rgb(192, 192, 192), false},
      {&game.lbStage, rgb(192, 192, 192), false},
      {&game.lbPlayerName, rgb(238, 199, 147), true},
      {&game.lbLeftWords, rgb(192, 192, 192), true},
  };
  for (const auto& l : labels) {
    EXPECT_EQ(l.label->fontColor(), l.color) << l.label->caption();
    EXPECT_EQ(l.label->visible(), l.visible) << l.label->caption();
    EXPECT_EQ(l.label->caption(), "");
  }
}

TEST_F(GameFlow, ABrokenStageFileIsReportedAtEveryNewGameWhichGoesOnWithTheBuiltInStages) {
  const std::string oneRecord = stageFile({{2, 130, 0, 170, 0, 160, 0, 1000}});
  const std::string files[] = {
      std::string(1, '\x01'),                                      // no whole count
      std::string(2, '\0'),                                        // no stage
      std::string("\x02\x00", 2) + oneRecord.substr(2),            // two stages, one record
      stageFile({{2, 130, 0, 170, 0, 160, 0, 0}}),                 // a stage that never produces
  };
  create();
  for (const std::string& bytes : files) {
    dir.write("Stage.dat", bytes);
    desktop.messages.clear();
    newGame();
    EXPECT_EQ(desktop.messages, (Messages{"Error at LoadStageInformation!", "Stage 1"})) << bytes.size();
    EXPECT_EQ(state.StageTotal, 20) << bytes.size();
    EXPECT_TRUE(game.tmDrop.enabled());
    game.menu.Quit1.activate();
  }
}

TEST_F(GameFlow, EveryNewGameReadsTheStageTableAgain) {
  create();
  newGame();
  for (int i = 0; i < 40 && game.tmProduce.enabled(); ++i) {
    game.tmProduce.fire();
    state.slot(state.NextSlot - 1).Kind = kGone;
    state.FirstLive = state.NextSlot;
  }
  ASSERT_LT(state.Stages[1].FallerCount + state.Stages[1].GliderCount, 20);
  game.menu.Quit1.activate();

  newGame();
  const TStageInfo& first = state.Stages[1];
  EXPECT_EQ(first.FallerCount, 14);
  EXPECT_EQ(first.GliderCount, 6);
  EXPECT_EQ(first.DropperCount, 0);
  EXPECT_EQ(first.SpecialCount, 5);
  EXPECT_EQ(game.lbLeftWords.caption(), "Left: 20");
  game.menu.Quit1.activate();

  dir.write("Stage.dat", stageFile({{7, 130, 2, 170, 1, 160, 0, 1000}}));
  newGame();
  EXPECT_EQ(state.Stages.StageCount, 1);
  EXPECT_EQ(game.lbLeftWords.caption(), "Left: 10");
}

// What the window shows while a message box or a dialog is open: the
// timers, the four labels (their caption, or "hidden") and the menus.
struct Scene {
  std::string shown;
  bool producing, dropping;
  std::string score, stage, playerName, leftWords;
  std::string menus;  // "idle", "playing" or "mixed"

  bool operator==(const Scene&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Scene& s) {
  return out << "\n{" << s.shown << " | produce " << s.producing << ", drop " << s.dropping << " | "
             << s.score << " | " << s.stage << " | " << s.playerName << " | " << s.leftWords << " | "
             << s.menus << "}";
}

class GameFlowScenes : public GameFixture {
 protected:
  void SetUp() override {
    desktop.duringMessage = [this](const std::string& text) { scenes.push_back(sceneOver(text)); };
    dialogs.whileShown = [this](const std::string& dialog) { scenes.push_back(sceneOver(dialog)); };
  }
  Scene sceneOver(const std::string& shown) const {
    const auto label = [](const Label& l) { return l.visible() ? l.caption() : "hidden"; };
    const MainMenu& m = game.menu;
    const bool idle = m.NewGame1.enabled() && m.ScoreList1.enabled() && m.Settings1.enabled() && !m.Quit1.enabled();
    const bool playing =
        !m.NewGame1.enabled() && !m.ScoreList1.enabled() && !m.Settings1.enabled() && m.Quit1.enabled();
    return {shown,
            game.tmProduce.enabled(),
            game.tmDrop.enabled(),
            label(game.lbScore),
            label(game.lbStage),
            label(game.lbPlayerName),
            label(game.lbLeftWords),
            idle ? "idle" : playing ? "playing" : "mixed"};
  }
  std::vector<Scene> scenes;
};

TEST_F(GameFlowScenes, MessagesAndDialogsShowOverAStoppedGame) {
  // Two stages of one faller each.
  dir.write("Stage.dat", stageFile({{1, 130, 0, 170, 0, 160, 0, 1000}, {1, 130, 0, 170, 0, 160, 0, 1000}}));
  const std::string ann = "Player Name: Ann";
  const Scene changing1{"Stage 1", false, false, "hidden", "hidden", ann, "hidden", "playing"};
  const Scene summary{"Stage 1 cleared\rHitted:      1\rEscaped:   0\rBonus:    1000\rScore:     1000",
                      false, false, "hidden", "hidden", ann, "hidden", "playing"};
  const Scene changing2{"Stage 2", false, false, "hidden", "hidden", ann, "hidden", "playing"};
  const auto ending = [&ann](const std::string& shown, const std::string& score, const std::string& stage) {
    return Scene{shown, false, false, score, stage, ann, "Left: 1", "playing"};
  };
  struct Scenario {
    const char* name;
    std::function<void()> play;
    std::vector<Scene> scenes;
  };
  const Scenario scenarios[] = {
      {"won",
       [this] {
         clearStage(1, 0);
         clearStage(0, 1);
       },
       {changing1, summary, changing2, ending("You won the game!", "Score: 1000", "Stage: 2"),
        ending("Game over!\rYou score is: 1000", "Score: 1000", "Stage: 2"),
        ending("score list", "Score: 1000", "Stage: 2")}},
      {"closed in stage 2",
       [this] {
         clearStage(1, 0);
         game.menu.Quit1.activate();
       },
       {changing1, summary, changing2, ending("Game over!\rYou score is: 1000", "Score: 1000", "Stage: 2"),
        ending("score list", "Score: 1000", "Stage: 2")}},
      {"ground worn away",
       [this] {
         for (int cell = 2; cell <= TGround::kCells; ++cell) state.Ground[cell] = 0;
         place("ab", kFaller, 0, 469);
         game.tmDrop.fire();
       },
       {changing1, ending("Game over!\rYou score is: 0", "Score: 0", "Stage: 1"),
        ending("score list", "Score: 0", "Stage: 1")}},
  };
  create();
  for (const auto& scenario : scenarios) {
    scenes.clear();
    newGame();
    scenario.play();
    EXPECT_EQ(scenes, scenario.scenes) << scenario.name;
    EXPECT_EQ(sceneOver("after"), (Scene{"after", false, false, "hidden", "hidden", "hidden", "hidden", "idle"}))
        << scenario.name;
  }
}

// A word file without a usable word leaves random strings for the whole
// process, and games go on with them.
class UnusableWordFile : public ScriptedGameFixture {};

TEST_F(UnusableWordFile, AnEmptyWordFileStillPlaysWithRandomStrings) {
  dir.write("01.txt", "");
  create();
  EXPECT_EQ(desktop.messages, (Messages{"File 01.txt invalid!"}));
  EXPECT_TRUE(game.menu.Random1.checked());
  EXPECT_FALSE(game.menu.Auto1.checked());
  EXPECT_FALSE(game.menu.Auto1.enabled());
  EXPECT_TRUE(game.menu.Level1.enabled());
  EXPECT_TRUE(state.WordList.empty());

  newGame();
  // "ab" at the Professional level, a plain faller of stage 1 at the left edge.
  queue({drawBelow(5, 0), drawBelow(94, 64), drawBelow(94, 65), drawBelow(20, 0), drawReal(0.9), drawReal(0.5)});
  game.tmProduce.fire();
  ASSERT_EQ(state.NextSlot, 2);
  EXPECT_EQ(state.slot(1).Text, "ab");
  type("ab");
  EXPECT_EQ(state.Hits, 1);
  EXPECT_EQ(state.Score, 16u) << "a 2-letter faller of stage 1 is worth 4, times 4 for a random string";
}

}  // namespace
}  // namespace corvane::testing
