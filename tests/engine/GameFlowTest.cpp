// A game runs from start-up through New Game, its stages and game over with
// exactly the messages, menu states, labels and scores the player expects.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "GameFixture.h"
#include "data/BuiltInWords.h"
#include "toolkit/text/TextLines.h"

namespace corvane::testing {
namespace {

using Messages = std::vector<std::string>;

// Expected enabled states of the four menu entries that change between idle and playing; quit is
// checked against the Close Game entry.
struct MenuStates {
  bool newGame, scoreList, quit, settings;
};

// Exit and the Help menu stay enabled in both states.
void expectMenus(const MainMenu& menu, MenuStates expected) {
  EXPECT_EQ(menu.newGame.enabled(), expected.newGame);
  EXPECT_EQ(menu.scoreList.enabled(), expected.scoreList);
  EXPECT_EQ(menu.closeGame.enabled(), expected.quit);
  EXPECT_EQ(menu.settingsMenu.enabled(), expected.settings);
  EXPECT_TRUE(menu.exit.enabled());
  EXPECT_TRUE(menu.helpMenu.enabled());
}

constexpr MenuStates kIdle{true, true, false, true};
constexpr MenuStates kPlaying{false, false, true, false};

class GameFlow : public GameFixture {};

// Start-up paints the whole 792 x 500 field once with its background, loads the built-in words and
// aims at stage 1, but starts no timer and shows no message.
TEST_F(GameFlow, StartUpLeavesTheGameIdle) {
  startUp();
  expectMenus(game.menu, kIdle);
  EXPECT_TRUE(game.menu.autoWords.checked());
  EXPECT_TRUE(game.menu.professional.checked());
  EXPECT_FALSE(game.menu.levelMenu.enabled());
  EXPECT_TRUE(game.status.playerNameLabel.visible());
  EXPECT_TRUE(game.status.wordsLeftLabel.visible());
  EXPECT_FALSE(game.status.scoreLabel.visible());
  EXPECT_FALSE(game.status.stageLabel.visible());
  EXPECT_EQ(state.currentStage, 1);
  EXPECT_EQ(state.words.size(), kBuiltInWordCount);
  EXPECT_EQ(canvas.fontName(), "Courier");
  ASSERT_EQ(canvas.rects().size(), 1u);
  EXPECT_EQ(canvas.rects()[0].brush, kFieldBackground);
  EXPECT_EQ(canvas.rects()[0].right, 792);
  EXPECT_EQ(canvas.rects()[0].bottom, 500);
  EXPECT_FALSE(game.produceTimer.enabled());
  EXPECT_FALSE(game.dropTimer.enabled());
  EXPECT_TRUE(desktop.messages.empty());
}

// Stage choices 1 to 4 give stages 1, 5, 9 and 13, so choice 4 made before start-up makes start-up
// aim at stage 13.
TEST_F(GameFlow, AStartStageSelectedBeforeStartUpIsTheStageToPlay) {
  game.stageSelection.select(4);
  startUp();
  EXPECT_EQ(state.currentStage, 13);
  newGame();
  EXPECT_EQ(desktop.messages, (Messages{"Stage 13"}));
}

// Each ask shows two prompt lines; a cancelled ask paints nothing, keeps no name and leaves the
// menus idle.
TEST_F(GameFlow, CancellingTheNamePromptChangesNothing) {
  startUp();
  canvas.clear();
  game.menu.newGame.activate();
  EXPECT_EQ(desktop.prompts, (Messages{"Please input your name", "The max length of the name is 10"}));
  expectMenus(game.menu, kIdle);
  EXPECT_TRUE(canvas.rects().empty());
  EXPECT_TRUE(state.playerName.empty());
  EXPECT_FALSE(game.dropTimer.enabled());
  EXPECT_TRUE(desktop.messages.empty());
}

// The name of the last game is offered again; cancelling keeps it for the
// next time.
TEST_F(GameFlow, TheNamePromptOffersTheLastName) {
  startUp();
  newGame("Ann");
  game.menu.closeGame.activate();
  game.menu.newGame.activate();  // cancelled
  EXPECT_EQ(state.playerName, "Ann");
  desktop.answer("");
  desktop.answer("Bob");
  game.menu.newGame.activate();
  // Offered in order: nothing at the first game, Ann at the cancelled ask, Ann at the ask answered
  // with an empty name, and nothing at the ask that follows that empty answer.
  EXPECT_EQ(desktop.offered, (Messages{"", "Ann", "Ann", ""}));
  EXPECT_EQ(state.playerName, "Bob");
  game.menu.closeGame.activate();
  desktop.answer("Bob");
  game.menu.newGame.activate();
  EXPECT_EQ(desktop.offered.back(), "Bob");
}

// The empty answer costs a second ask, so there are four prompt lines in all; the long answer
// keeps its first ten characters, trailing space included.
TEST_F(GameFlow, AnEmptyNameAsksAgainAndALongOneIsCut) {
  startUp();
  desktop.answer("");
  desktop.answer("Abcdefghi jklm");
  game.menu.newGame.activate();
  EXPECT_EQ(desktop.prompts.size(), 4u);
  EXPECT_EQ(state.playerName, "Abcdefghi ");
  EXPECT_EQ(game.status.playerNameLabel.text(), "Player Name: Abcdefghi ");
}

// "\r\n" with its line breaks removed is empty and is asked again; "Ann\nBo" loses its break and
// becomes AnnBo.
TEST_F(GameFlow, LineBreaksNeverReachAName) {
  startUp();
  desktop.answer("\r\n");
  desktop.answer("Ann\nBo");
  game.menu.newGame.activate();
  EXPECT_EQ(desktop.prompts.size(), 4u);
  EXPECT_EQ(state.playerName, "AnnBo");
}

// The first stage opens with its 20 words, the producer at 2800 ms, the drop timer at 50 ms, and
// all four labels shown.
TEST_F(GameFlow, NewGameStartsTheFirstStage) {
  startUp();
  newGame();
  EXPECT_EQ(desktop.messages, (Messages{"Stage 1"}));
  expectMenus(game.menu, kPlaying);
  EXPECT_EQ(game.status.playerNameLabel.text(), "Player Name: Ann");
  EXPECT_EQ(game.status.scoreLabel.text(), "Score: 0");
  EXPECT_EQ(game.status.stageLabel.text(), "Stage: 1");
  EXPECT_EQ(game.status.wordsLeftLabel.text(), "Left: 20");
  const StatusLabels& status = game.status;
  for (const Label* label : {&status.playerNameLabel, &status.scoreLabel, &status.stageLabel, &status.wordsLeftLabel}) {
    EXPECT_TRUE(label->visible());
  }
  EXPECT_TRUE(game.produceTimer.enabled());
  EXPECT_EQ(game.produceTimer.interval(), 2800);
  EXPECT_TRUE(game.dropTimer.enabled());
  EXPECT_EQ(game.dropTimer.interval(), 50);
  EXPECT_EQ(state.stageTotal, 20);
  EXPECT_EQ(state.firstLive, 1);
  EXPECT_EQ(state.nextSlot, 1);
  int yellow = 0;
  for (const auto& r : canvas.rects()) yellow += r.top == 480 && r.brush == rgb(255, 255, 0);
  EXPECT_EQ(yellow, 99);
}

// Of 20 words, 15 hits give a typed share of 15 / 20 = 0.75, and stageBonus(1, 0.75) is 931, the
// whole score after stage 1; summary lines are separated by "\r".
TEST_F(GameFlow, AClearedStageShowsItsSummaryAndBonus) {
  startUp();
  newGame();
  clearStage(15, 5);
  EXPECT_EQ(desktop.messages, (Messages{"Stage 1",
                                        "Stage 1 cleared\rHitted:      15\rEscaped:   5\r"
                                        "Bonus:    931\rScore:     931",
                                        "Stage 2"}));
  EXPECT_EQ(state.score, 931u);
  EXPECT_EQ(game.status.scoreLabel.text(), "Score: 931");
  EXPECT_EQ(game.status.stageLabel.text(), "Stage: 2");
  // The counts start again from zero for stage 2.
  EXPECT_EQ(state.hits, 0);

  // No hits in stage 2 give a share of 0 and so no bonus; the score stays at 931.
  clearStage(0, 28);
  EXPECT_EQ(desktop.messages[3], "Stage 2 cleared\rHitted:      0\rEscaped:   28\r"
                                 "Bonus:    0\rScore:     931");
}

// At stage 33 the bonus passes 65535, so it cannot be held in 16 bits.
TEST(StageBonus, GrowsWithTheStageAndTheShareTyped) {
  EXPECT_EQ(stageBonus(1, 1.0), 1000u);
  EXPECT_EQ(stageBonus(1, 0.75), 931u);
  EXPECT_EQ(stageBonus(2, 1.0), 2297u);
  EXPECT_EQ(stageBonus(50, 0.0), 0u);
  EXPECT_GT(stageBonus(33, 1.0), 65535u) << "the bonus must not wrap at 16 bits";
}

// Choice 2 starts at stage 5, whose 37 words make the stage total; no stage before it was played,
// so only its own message shows.
TEST_F(GameFlow, AGameStartedAtStageFiveShowsNoSummary) {
  startUp();
  game.stageSelection.select(2);
  game.flow.applySelectedStage();
  newGame();
  EXPECT_EQ(desktop.messages, (Messages{"Stage 5"}));
  EXPECT_EQ(state.stageTotal, 37);
}

// Game over forgets the counts of the stage it ended: otherwise a new game
// that starts beyond stage 1 would open with the summary and bonus of a
// stage "cleared" in the game before.
TEST_F(GameFlow, ANewGameStartsCleanAfterAGameWithHitsAndEscapes) {
  // Plays one hit and one escape in a game that is then closed, leaving both counts at 1 when it
  // ends.
  startUp();
  newGame();
  place("cat", kFaller);
  type("cat");
  place("dog", kFaller, 400, 469);  // on the ground: it escapes at the next tick
  game.dropTimer.fire();
  ASSERT_EQ(state.hits, 1);
  ASSERT_EQ(state.escapes, 1);
  game.menu.closeGame.activate();

  game.stageSelection.select(2);
  game.flow.applySelectedStage();
  desktop.messages.clear();
  newGame("Bob");
  EXPECT_EQ(desktop.messages, (Messages{"Stage 5"})) << "no summary of a stage this game never played";
  EXPECT_EQ(state.score, 0u) << "no bonus";
  EXPECT_EQ(game.status.scoreLabel.text(), "Score: 0");
  EXPECT_EQ(state.hits, 0);
  EXPECT_EQ(state.escapes, 0);
  place("eel", kFaller);
  type("eel");
  EXPECT_EQ(state.hits, 1) << "the first stage counts from zero";
}

// The choice made during the game waits until game over: the score list records stage 3, the stage
// reached, and only afterwards does the current stage become 9, where the next game starts.
TEST_F(GameFlow, CloseGameEntersTheResultAndReturnsToIdle) {
  startUp();
  game.stageSelection.select(3);  // chosen during the game's setup, applied at game over
  newGame();
  clearStage(20, 0);
  clearStage(20, 0);
  const std::uint32_t score = state.score;
  ASSERT_EQ(state.currentStage, 3);

  game.menu.closeGame.activate();
  EXPECT_EQ(desktop.messages.back(), "Game over!\rYou score is: " + std::to_string(score));
  ASSERT_EQ(dialogs.shownScores.size(), 1u);
  EXPECT_EQ(dialogs.shownScores[0].count, 1);
  EXPECT_EQ(dialogs.shownScores[0][1].stage, 3);
  EXPECT_EQ(dialogs.shownScores[0][1].score, score);
  expectMenus(game.menu, kIdle);
  const StatusLabels& status = game.status;
  for (const Label* label : {&status.playerNameLabel, &status.scoreLabel, &status.stageLabel, &status.wordsLeftLabel}) {
    EXPECT_FALSE(label->visible());
  }
  EXPECT_FALSE(game.dropTimer.enabled());
  EXPECT_FALSE(game.produceTimer.enabled());
  EXPECT_EQ(state.score, 0u);
  EXPECT_EQ(state.currentStage, 9);
  // score.dat holds three lines: name, stage and score.
  EXPECT_EQ(loadTextLines("score.dat"), (Messages{"Ann", "3", std::to_string(score)}));
  EXPECT_EQ(canvas.rects().back().brush, kFieldBackground);
  EXPECT_EQ(canvas.rects().back().right, 792);

  canvas.clear();
  newGame("Bob");
  EXPECT_EQ(state.currentStage, 9);
  EXPECT_EQ(state.score, 0u);
  for (int cell = 1; cell <= Ground::kCells; ++cell) EXPECT_EQ(state.ground[cell], 1);
}

// With a one-row table, clearing stage 1 wins, and the result is entered one stage past the table,
// at stage 2.
TEST_F(GameFlow, WinningTheLastStageEndsTheGameOnePast) {
  dir.write("Stage.dat", stageFile({{2, 130, 0, 170, 0, 160, 0, 1000}}));
  startUp();
  newGame();
  clearStage(2, 0);
  EXPECT_EQ(desktop.messages,
            (Messages{"Stage 1", "You won the game!", "Game over!\rYou score is: 0"}));
  EXPECT_EQ(dialogs.shownScores.at(0)[1].stage, 2);
}

// Choice 6 aims past a two-row table, so the game starts at its last stage, 2, whose row's 3
// fallers make the stage total.
TEST_F(GameFlow, AStartStageBeyondAShortTableIsBroughtWithinIt) {
  dir.write("Stage.dat", stageFile({{2, 130, 0, 170, 0, 160, 0, 1000},
                                    {3, 130, 0, 170, 0, 160, 0, 1000}}));
  startUp();
  game.stageSelection.select(6);
  game.flow.applySelectedStage();
  newGame();
  EXPECT_EQ(desktop.messages, (Messages{"Stage 2"}));
  EXPECT_EQ(state.stageTotal, 3);
}

// What the field holds at a moment since a canvas was cleared: how much
// was drawn on it, and whether the last rectangle is the background over
// the whole field.
struct DrawnField {
  std::string when;
  std::size_t rects, texts;
  bool bare;

  // The field counts as bare when the last rectangle drawn is a solid background fill from 0, 0 to
  // 792, 500.
  static DrawnField of(const RecordingCanvas& canvas, const std::string& when) {
    const auto& rects = canvas.rects();
    const bool bare = !rects.empty() && rects.back().left == 0 && rects.back().top == 0 &&
                      rects.back().right == 792 && rects.back().bottom == 500 &&
                      rects.back().brush == kFieldBackground && rects.back().brushStyle == BrushStyle::Solid;
    return {when, rects.size(), canvas.texts().size(), bare};
  }
  // when takes part in the comparison, so an expected value names its moment too.
  bool operator==(const DrawnField&) const = default;
};

// Lets gtest print a DrawnField when an expectation fails.
std::ostream& operator<<(std::ostream& out, const DrawnField& f) {
  return out << "{" << f.when << ": " << f.rects << " rectangles, " << f.texts << " texts, "
             << (f.bare ? "bare" : "not bare") << "}";
}

// However a game ends, the field is bare before "Game over!" shows: the
// background is painted over the whole field last, and nothing is drawn
// on it behind the message, behind the score list, or after them.
TEST_F(GameFlow, TheFieldIsClearedBeforeGameOverShows) {
  // Each snapshot covers what the canvas recorded since it was last cleared.
  const auto fieldAt = [this](const std::string& when) { return DrawnField::of(canvas, when); };
  std::vector<DrawnField> seen;
  // The desktop calls duringMessage while a message is up and the dialogs call whileShown while
  // one is open, so each ending records two snapshots: at "Game over!" and at the score list.
  desktop.duringMessage = [&](const std::string& text) {
    if (text.starts_with("Game over!")) seen.push_back(fieldAt("game over"));
  };
  dialogs.whileShown = [&](const std::string& dialog) { seen.push_back(fieldAt(dialog)); };
  const struct {
    const char* name;
    std::function<void()> end;
    // Closing paints only the background; the other endings may draw first, so long as the
    // background comes last.
    bool drawsOnlyTheBackground;
  } endings[] = {
      {"closed", [this] { game.menu.closeGame.activate(); }, true},
      {"ground worn away",
       [this] {
         // Only cell 1 stands; "ab" at x 0 covers cells 1 and 2, wears the last cell and ends the
         // game with "cd" still on the field.
         for (int cell = 2; cell <= Ground::kCells; ++cell) state.ground[cell] = 0;
         place("ab", kFaller, 0, 469);
         place("cd", kFaller, 300, 100);
         game.dropTimer.fire();
       },
       false},
      {"won", [this] { clearStage(1, 0); }, false},
  };
  // One stage, so that clearing it wins the game.
  dir.write("Stage.dat", stageFile({{14, 130, 6, 170, 0, 160, 5, 2800}}));
  startUp();
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.name);
    // Each ending left the game idle, so each needs a new game of its own.
    newGame();
    // A word half typed and the ground, on the field when the game ends.
    place("ef", kFaller, 500, 200);
    type("e");
    game.dropTimer.fire();
    // Snapshots and canvas are emptied just before the ending, so the counts cover only what the
    // ending draws.
    seen.clear();
    canvas.clear();
    ending.end();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].bare) << "painted before the message";
    // The score-list snapshot and the one taken afterwards match the game-over counts, so nothing
    // is drawn from the message on.
    EXPECT_EQ(seen[1], (DrawnField{"score list", seen[0].rects, seen[0].texts, true}));
    EXPECT_EQ(fieldAt("after"), (DrawnField{"after", seen[0].rects, seen[0].texts, true}));
    if (ending.drawsOnlyTheBackground) {
      EXPECT_EQ(seen[0].rects, 1u);
      EXPECT_EQ(seen[0].texts, 0u);
    }
  }
}

// The score file already holds the result while the game-over message is up.
TEST_F(GameFlow, TheResultIsSavedBeforeGameOverIsShown) {
  startUp();
  newGame();
  state.score = 700;
  std::optional<Messages> fileDuringGameOver;
  desktop.duringMessage = [&](const std::string& text) {
    if (text.starts_with("Game over!")) fileDuringGameOver = loadTextLines("score.dat");
  };
  game.menu.closeGame.activate();
  EXPECT_EQ(fileDuringGameOver, (Messages{"Ann", "1", "700"}));
}

// Closing the window while a game runs answers yes and enters nothing into score.dat.
TEST_F(GameFlow, ClosingWithNothingUnsavedLeavesTheFileAlone) {
  startUp();
  newGame();
  state.score = 500;
  EXPECT_TRUE(game.flow.queryClose());
  EXPECT_FALSE(std::filesystem::exists("score.dat")) << "the running game is not entered";

  // A folder in the file's place would fail any save: a game already saved
  // is not saved again.
  game.menu.closeGame.activate();
  // Close Game saved the result; with a folder in the file's place any further save would fail,
  // yet closing shows no error and asks nothing.
  std::filesystem::remove("score.dat");
  std::filesystem::create_directory("score.dat");
  EXPECT_TRUE(game.flow.queryClose());
  EXPECT_TRUE(desktop.errors.empty());
  EXPECT_TRUE(desktop.questions.empty());
}

// A folder named score.dat makes the save fail from the start; errorsDuringList takes the error
// count while the score list is open, which is 0, so the failure is told after the list.
TEST_F(GameFlow, AFailedSaveIsToldAfterTheScoreListAndTheGameStillEnds) {
  startUp();
  std::filesystem::create_directory("score.dat");
  newGame();
  state.score = 700;
  std::optional<std::size_t> errorsDuringList;
  dialogs.whileShown = [&](const std::string&) { errorsDuringList = desktop.errors.size(); };
  game.menu.closeGame.activate();
  EXPECT_EQ(errorsDuringList, 0u);
  // The error gives the file name, its full path in the test folder and the system's reason, on
  // lines split by "\r".
  EXPECT_EQ(desktop.errors,
            (Messages{"Cannot create file score.dat\r" + (dir.path() / "score.dat").string() + "\rIs a directory"}));
  expectMenus(game.menu, kIdle);
  ASSERT_EQ(dialogs.shownScores.size(), 1u);
  EXPECT_EQ(dialogs.shownScores[0][1].score, 700u) << "the list shows the result all the same";
}

// answers are queued in order, an empty queue standing for Enter; questions is the number of error
// boxes, and of questions, expected.
struct CloseCase {
  const char* what;
  std::vector<QuitAnswer> answers;
  bool closes;
  std::size_t questions;
};

class ClosingWithAFailingSave : public GameFixture, public ::testing::WithParamInterface<CloseCase> {};

// Ann's result fails to save at her game over and stays unsaved; Bob's game is running when the
// window asks to close.
TEST_P(ClosingWithAFailingSave, ShowsTheFailureAndOffersAWayOut) {
  const CloseCase& c = GetParam();
  SCOPED_TRACE(c.what);
  startUp();
  std::filesystem::create_directory("score.dat");
  newGame();
  game.menu.closeGame.activate();
  newGame("Bob");
  desktop.errors.clear();
  desktop.quitAnswers.assign(c.answers.begin(), c.answers.end());

  // Each try again repeats the failing save and shows the error and the question again, so two
  // retries and a final quit give three of each.
  EXPECT_EQ(game.flow.queryClose(), c.closes);
  const std::string failure = "Cannot create file score.dat\r" + (dir.path() / "score.dat").string() + "\rIs a directory";
  EXPECT_EQ(desktop.errors, Messages(c.questions, failure));
  EXPECT_EQ(desktop.questions,
            Messages(c.questions,
                     "Your results are not saved in score.dat.\rQuit without saving them, try again, or stay?"));
  EXPECT_TRUE(game.pause.isActive()) << "the running stage waits behind the boxes";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ClosingWithAFailingSave,
    ::testing::Values(CloseCase{"Enter: quit without saving", {}, true, 1},
                      CloseCase{"try again while it fails, then quit",
                                {QuitAnswer::TryAgain, QuitAnswer::TryAgain, QuitAnswer::QuitWithoutSaving}, true, 3},
                      CloseCase{"stay", {QuitAnswer::Stay}, false, 1}));

// After Stay the folder is removed, and the next close saves Ann's unsaved result without asking
// again.
TEST_F(GameFlow, AfterStayingTheResultsAreSavedOnceTheFileCanBeWritten) {
  startUp();
  std::filesystem::create_directory("score.dat");
  newGame();
  state.score = 700;
  game.menu.closeGame.activate();
  desktop.quitAnswers.push_back(QuitAnswer::Stay);
  EXPECT_FALSE(game.flow.queryClose());
  std::filesystem::remove("score.dat");
  EXPECT_TRUE(game.flow.queryClose());
  EXPECT_EQ(desktop.questions.size(), 1u);
  EXPECT_EQ(loadTextLines("score.dat"), (Messages{"Ann", "1", "700"}));
}

// A word placed outside a game cannot be locked: keys before the first New Game and after Close
// Game leave no target.
TEST_F(GameFlow, KeysAreIgnoredOutsideAGame) {
  startUp();
  place("cat", kFaller);
  type("c");
  EXPECT_EQ(state.target, 0);
  newGame();
  game.menu.closeGame.activate();
  place("dog", kFaller);
  type("d");
  EXPECT_EQ(state.target, 0);
}

// Word source and level behave as radio groups: random words enable the level menu, auto words
// disable it, choosing the checked level again keeps it checked, and exactly one level stays
// checked.
TEST_F(GameFlow, SettingsKeepExactlyOneSourceAndOneLevel) {
  startUp();
  game.menu.randomWords.activate();
  EXPECT_TRUE(game.menu.levelMenu.enabled());
  game.menu.meniac.activate();
  game.menu.meniac.activate();
  game.menu.autoWords.activate();
  EXPECT_FALSE(game.menu.levelMenu.enabled());
  EXPECT_TRUE(game.menu.autoWords.checked());
  EXPECT_FALSE(game.menu.randomWords.checked());
  int checked = 0;
  for (const MenuItem* level : game.menu.levelMenu.children()) checked += level->checked();
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(game.menu.meniac.checked());

  // During a game the Settings menu is disabled, so its stage selection opens no dialog.
  newGame();
  game.menu.selectStage.activate();
  EXPECT_EQ(dialogs.stageDialogs, 0) << "Settings is closed during a game";
}

TEST_F(GameFlow, HelpWithoutItsPageSaysSo) {
  startUp();
  game.menu.help.activate();
  EXPECT_EQ(desktop.opened, (Messages{"Vuriduved.adi"}));
  EXPECT_EQ(desktop.messages, (Messages{"Help file \"VurIDUved.adi\" not found!"}));
  game.menu.scoreList.activate();
  EXPECT_EQ(desktop.messages.back(), "No score saved!");
  EXPECT_TRUE(dialogs.shownScores.empty());
}

// Every label starts with empty text; only the player name and words-left labels start visible.
TEST_F(GameFlow, StatusLabelsHaveTheirColoursAndStartingStates) {
  startUp();
  const struct {
    const Label* label;
    Color color;
    bool visible;
  } labels[] = {
      {&game.status.scoreLabel, rgb(192, 192, 192), false},
      {&game.status.stageLabel, rgb(192, 192, 192), false},
      {&game.status.playerNameLabel, rgb(238, 199, 147), true},
      {&game.status.wordsLeftLabel, rgb(192, 192, 192), true},
  };
  for (const auto& l : labels) {
    EXPECT_EQ(l.label->fontColor(), l.color) << l.label->text();
    EXPECT_EQ(l.label->visible(), l.visible) << l.label->text();
    EXPECT_EQ(l.label->text(), "");
  }
}

// Each broken table is reported at New Game, which then plays the built-in stage 1 with its 20
// words; each game is closed before the next file is written.
TEST_F(GameFlow, ABrokenStageFileIsReportedAtEveryNewGameWhichGoesOnWithTheBuiltInStages) {
  const std::string oneRecord = stageFile({{2, 130, 0, 170, 0, 160, 0, 1000}});
  const std::string files[] = {
      std::string(1, '\x01'),                                      // no whole count
      std::string(2, '\0'),                                        // no stage
      std::string("\x02\x00", 2) + oneRecord.substr(2),            // two stages, one record
      stageFile({{2, 130, 0, 170, 0, 160, 0, 0}}),                 // a stage that never produces
  };
  startUp();
  for (const std::string& bytes : files) {
    dir.write("Stage.dat", bytes);
    desktop.messages.clear();
    newGame();
    EXPECT_EQ(desktop.messages, (Messages{"Error at LoadStageInformation!", "Stage 1"})) << bytes.size();
    EXPECT_EQ(state.stageTotal, 20) << bytes.size();
    EXPECT_TRUE(game.dropTimer.enabled());
    game.menu.closeGame.activate();
  }
}

TEST_F(GameFlow, EveryNewGameReadsTheStageTableAgain) {
  startUp();
  newGame();
  // Producing lowers the stage row's counts; each produced word is marked gone and firstLive moved
  // past it so the field stays empty, until the producer stops or 40 words are made.
  for (int i = 0; i < 40 && game.produceTimer.enabled(); ++i) {
    game.produceTimer.fire();
    state.slot(state.nextSlot - 1).kind = kGone;
    state.firstLive = state.nextSlot;
  }
  // The counts are now below their start of 14 + 6 = 20, so the values checked next show that New
  // Game read the table again.
  ASSERT_LT(state.stages[1].fallerCount + state.stages[1].gliderCount, 20);
  game.menu.closeGame.activate();

  newGame();
  const StageRow& first = state.stages[1];
  EXPECT_EQ(first.fallerCount, 14);
  EXPECT_EQ(first.gliderCount, 6);
  EXPECT_EQ(first.dropperCount, 0);
  EXPECT_EQ(first.specialCount, 5);
  EXPECT_EQ(game.status.wordsLeftLabel.text(), "Left: 20");
  game.menu.closeGame.activate();

  // A one-row table of 7 fallers, 2 gliders and 1 dropper unit gives 7 + 2 + 1 = 10 words.
  dir.write("Stage.dat", stageFile({{7, 130, 2, 170, 1, 160, 0, 1000}}));
  newGame();
  EXPECT_EQ(state.stages.stageCount, 1);
  EXPECT_EQ(game.status.wordsLeftLabel.text(), "Left: 10");
}

// What the window shows while a message box or a dialog is open: the
// timers, the four labels (their text, or "hidden") and the menus.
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

// Each message and each dialog shown during a test adds a Scene of the window at that moment.
class GameFlowScenes : public GameFixture {
 protected:
  void SetUp() override {
    desktop.duringMessage = [this](const std::string& text) { scenes.push_back(sceneOver(text)); };
    dialogs.whileShown = [this](const std::string& dialog) { scenes.push_back(sceneOver(dialog)); };
  }
  // Menus matching neither the idle nor the playing pattern read "mixed".
  Scene sceneOver(const std::string& shown) const {
    const auto label = [](const Label& l) { return l.visible() ? l.text() : "hidden"; };
    const MainMenu& m = game.menu;
    const bool idle =
        m.newGame.enabled() && m.scoreList.enabled() && m.settingsMenu.enabled() && !m.closeGame.enabled();
    const bool playing =
        !m.newGame.enabled() && !m.scoreList.enabled() && !m.settingsMenu.enabled() && m.closeGame.enabled();
    return {shown,
            game.produceTimer.enabled(),
            game.dropTimer.enabled(),
            label(game.status.scoreLabel),
            label(game.status.stageLabel),
            label(game.status.playerNameLabel),
            label(game.status.wordsLeftLabel),
            idle ? "idle" : playing ? "playing" : "mixed"};
  }
  std::vector<Scene> scenes;
};

// Two one-faller stages: one hit clears stage 1 with a share of 1 / 1 and the full bonus of 1000,
// and clearing stage 2 wins the game.
TEST_F(GameFlowScenes, MessagesAndDialogsShowOverAStoppedGame) {
  // Two stages of one faller each.
  dir.write("Stage.dat", stageFile({{1, 130, 0, 170, 0, 160, 0, 1000}, {1, 130, 0, 170, 0, 160, 0, 1000}}));
  const std::string ann = "Player Name: Ann";
  // Stage messages show over a stopped game with the score, stage and words-left labels hidden.
  const Scene changing1{"Stage 1", false, false, "hidden", "hidden", ann, "hidden", "playing"};
  const Scene summary{"Stage 1 cleared\rHitted:      1\rEscaped:   0\rBonus:    1000\rScore:     1000",
                      false, false, "hidden", "hidden", ann, "hidden", "playing"};
  const Scene changing2{"Stage 2", false, false, "hidden", "hidden", ann, "hidden", "playing"};
  // Ending messages and the score list show the score, stage and words-left labels with both
  // timers stopped and the menus still in the playing state.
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
         // Stage 2 cleared with no hit earns no bonus, and the won game shows no summary for it,
         // only the win message.
         clearStage(0, 1);
       },
       {changing1, summary, changing2, ending("You won the game!", "Score: 1000", "Stage: 2"),
        ending("Game over!\rYou score is: 1000", "Score: 1000", "Stage: 2"),
        ending("score list", "Score: 1000", "Stage: 2")}},
      {"closed in stage 2",
       [this] {
         clearStage(1, 0);
         game.menu.closeGame.activate();
       },
       {changing1, summary, changing2, ending("Game over!\rYou score is: 1000", "Score: 1000", "Stage: 2"),
        ending("score list", "Score: 1000", "Stage: 2")}},
      {"ground worn away",
       [this] {
         // Only cell 1 stands; "ab" at x 0 wears it at the next tick.
         for (int cell = 2; cell <= Ground::kCells; ++cell) state.ground[cell] = 0;
         place("ab", kFaller, 0, 469);
         game.dropTimer.fire();
       },
       {changing1, ending("Game over!\rYou score is: 0", "Score: 0", "Stage: 1"),
        ending("score list", "Score: 0", "Stage: 1")}},
  };
  startUp();
  for (const auto& scenario : scenarios) {
    scenes.clear();
    newGame();
    scenario.play();
    EXPECT_EQ(scenes, scenario.scenes) << scenario.name;
    // Once a game is over, all four labels are hidden and the menus are idle.
    EXPECT_EQ(sceneOver("after"), (Scene{"after", false, false, "hidden", "hidden", "hidden", "hidden", "idle"}))
        << scenario.name;
  }
}

}  // namespace
}  // namespace corvane::testing
