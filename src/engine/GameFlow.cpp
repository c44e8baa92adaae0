#include <algorithm>
#include <cmath>
#include <string>

#include "data/ScoreFile.h"
#include "data/WordFileText.h"
#include "data/WordsContentUnit.h"
#include "engine/TMainForm.h"
#include "toolkit/Rounding.h"
#include "toolkit/TextLines.h"

namespace corvane {

namespace {

constexpr const char* kStageFile = "Stage.dat";
constexpr const char* kScoreFile = "score.dat";
constexpr std::size_t kLongestName = 10;

constexpr const char* kQuitQuestion =
    "Your results are not saved in score.dat.\rQuit without saving them, try again, or stay?";

std::string number(std::uint64_t value) { return std::to_string(value); }

// The file's full path, or its bare name where the current folder is gone.
std::filesystem::path fullPath(const char* name) {
  std::error_code noFolder;
  const std::filesystem::path full = std::filesystem::absolute(name, noFolder);
  return noFolder ? std::filesystem::path(name) : full;
}

std::string cannotCreate(const FileProblem& problem) {
  return std::string("Cannot create file ") + kScoreFile + "\r" + problem.path + "\r" + problem.reason;
}

std::string cannotRead(const FileProblem& problem) {
  return std::string("Cannot read file ") + kScoreFile + "\r" + problem.path + "\r" + problem.reason +
         "\rThe game will not write over it.";
}

}  // namespace

std::uint32_t StageBonus(std::uint8_t stage, double hitRatio) {
  const double stageFactor = std::exp(1.2 * std::log(static_cast<double>(stage)));
  const double ratioFactor = std::sqrt(std::sqrt(hitRatio));
  return static_cast<std::uint32_t>(roundHalfEven(stageFactor * ratioFactor * 1000.0));
}

void TMainForm::FormCreate() {
  random_.seedFromClock();
  guarded([this] { LoadWords(); });
  scoreFile_ = fullPath(kScoreFile);
  guarded([this] { LoadScores(); });
  state.PlayerName.clear();
  imMain.setFontName("Courier");
  state.CurrentStage = 1;
  paintFieldBackground();
}

bool TMainForm::FormClose() {
  while (const auto failure = SaveScores()) {
    // A running stage must not go on behind the boxes, nor after "Stay".
    pause();
    desktop_.showError(*failure);
    switch (desktop_.askQuitWithoutSaving(kQuitQuestion)) {
      case QuitAnswer::QuitWithoutSaving: return true;
      case QuitAnswer::Stay: return false;
      case QuitAnswer::TryAgain: break;
    }
  }
  return true;
}

void TMainForm::paintFieldBackground() {
  imMain.setBrushStyle(BrushStyle::Solid);
  imMain.setBrushColor(kFieldBackground);
  imMain.setPenColor(kFieldBackground);
  imMain.rectangle(0, 0, imMain.width(), imMain.height());
}

void TMainForm::LoadWords() {
  std::size_t leftOut = 0;
  if (auto text = readWordFile()) {
    state.WordList = std::move(text->lines);
    leftOut = text->leftOut;
  } else {
    FillBuiltInWords(state.WordList);
  }
  if (leftOut == 1) {
    desktop_.showMessage("1 word of 01.txt was left out: it uses characters the game cannot show.");
  } else if (leftOut > 1) {
    desktop_.showMessage(number(leftOut) +
                         " words of 01.txt were left out: they use characters the game cannot show.");
  }
  FilterWords(state.WordList);
  if (state.WordList.empty()) {
    desktop_.showMessage("File 01.txt invalid!");
    SwitchToRandomWords();
  }
}

void TMainForm::SwitchToRandomWords() {
  menu.Random1.click();
  menu.Auto1.setEnabled(false);
}

// A word file that cannot be read for any reason, a huge one that does not
// fit in memory included, counts as missing.
std::optional<WordFileText> TMainForm::readWordFile() const {
  try {
    if (auto bytes = readWordFileBytes()) return DecodeWordFile(*bytes);
  } catch (const std::exception&) {
    // Treated as a file without read access.
  }
  return std::nullopt;
}

// A stage that no word of the list fits takes the built-in words, which
// fit every stage, rather than stand empty.
void TMainForm::chooseStageWords(std::uint16_t stage) {
  const std::size_t longest = stage / 3 + 8;
  stageTakesBuiltInWords_ = std::none_of(state.WordList.begin(), state.WordList.end(),
                                         [longest](const std::string& word) { return word.size() <= longest; });
  if (!stageTakesBuiltInWords_) return;
  if (builtInWords_.empty()) FillBuiltInWords(builtInWords_);
  if (!menu.Auto1.checked() || toldOfBuiltInWords_) return;
  toldOfBuiltInWords_ = true;
  desktop_.showMessage("No word of 01.txt is short enough for stage " + number(stage) +
                       ".\rStages that your words do not fit take the game's own words.");
}

// A file that exists but cannot be read is never written over: the player
// is told, and saving refuses until it reads again.
void TMainForm::LoadScores() {
  const ScoreFileReading reading = readScoreFile(scoreFile_, state.Scores);
  if (reading.problem) desktop_.showError(cannotRead(*reading.problem));
  if (reading.badLine) desktop_.showError(*reading.badLine);
}

// Another game may have saved since: the table becomes the file as it is
// now, with this run's unsaved results in it.
void TMainForm::refreshScores() {
  ScoreTable current;
  const ScoreFileReading reading = readScoreFile(scoreFile_, current);
  if (reading.problem) {
    desktop_.showError(cannotRead(*reading.problem));
    return;
  }
  if (reading.badLine) desktop_.showError(*reading.badLine);
  for (const TScoreList& result : state.unsavedResults) InsertScore(current, result.Name, result.Stage, result.Score);
  state.Scores = current;
}

std::optional<std::string> TMainForm::SaveScores() {
  if (state.unsavedResults.empty()) return std::nullopt;
  try {
    ScoreTable written;
    if (auto problem = mergeIntoScoreFile(scoreFile_, state.unsavedResults, written)) {
      return cannotCreate(*problem);
    }
    state.Scores = written;
    state.unsavedResults.clear();
    return std::nullopt;
  } catch (const std::exception& error) {
    return cannotCreate({scoreFile_.string(), error.what()});
  }
}

void TMainForm::LoadStageInformation() {
  if (!LoadStageTable(kStageFile, state.Stages)) desktop_.showMessage("Error at LoadStageInformation!");
}

void TMainForm::NewGame1Click() {
  LoadStageInformation();
  state.PlayerName.clear();
  while (state.PlayerName.empty()) {
    if (!desktop_.inputQuery("Please input your name", "The max length of the name is 10",
                             state.PlayerName)) {
      return;
    }
    // A line break in a name would shift every later entry of score.dat.
    std::erase_if(state.PlayerName, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
  }
  if (state.PlayerName.size() > kLongestName) state.PlayerName.resize(kLongestName);

  state.Playing = true;
  menu.Quit1.setEnabled(true);
  menu.Pause1.setEnabled(true);
  menu.ScoreList1.setEnabled(false);
  menu.Settings1.setEnabled(false);
  menu.NewGame1.setEnabled(false);
  paintFieldBackground();
  ResetGround(state.Ground);
  state.AimedMode = false;
  state.Score = 0;
  toldOfBuiltInWords_ = false;
  statistics_.startGame();
  lbScore.setCaption("Score: 0");
  lbPlayerName.setCaption("Player Name: " + state.PlayerName);
  lbPlayerName.show();
  // A start stage chosen beyond a shorter stage table plays its last stage.
  if (state.CurrentStage > state.Stages.StageCount) state.CurrentStage = state.Stages.StageCount;
  StartStage(state.CurrentStage);
}

void TMainForm::Quit1Click() { GameOver(); }

void TMainForm::StartStage(std::uint16_t stage) {
  lbScore.hide();
  lbStage.hide();
  lbLeftWords.hide();
  const unsigned played = state.Hits + state.Escapes;
  if (stage > 1 && played > 0) {
    const auto cleared = static_cast<std::uint16_t>(stage - 1);
    const std::uint32_t bonus =
        StageBonus(static_cast<std::uint8_t>(cleared), static_cast<double>(state.Hits) / played);
    state.Score += bonus;
    lbScore.setCaption("Score: " + number(state.Score));
    showStageSummary(cleared, bonus);
  }
  desktop_.showMessage("Stage " + number(stage));
  chooseStageWords(stage);

  state.FirstLive = 1;
  state.NextSlot = 1;
  DrawGround(state.Ground, imMain);
  const TStageInfo& row = state.Stages[stage];
  const unsigned quota = row.FallerCount + row.GliderCount + row.DropperCount;
  // A stage read from a file may ask for more words than the slots hold.
  state.StageTotal = static_cast<std::uint16_t>(std::min<unsigned>(quota, GameState::kStageSlots));
  lbLeftWords.setCaption("Left: " + number(state.StageTotal));
  lbLeftWords.show();
  state.releaseTarget();
  state.Hits = 0;
  state.Escapes = 0;
  for (int index = 1; index <= GameState::kSlotCount; ++index) state.slot(index).Kind = kEmptySlot;
  lbStage.setCaption("Stage: " + number(stage));
  lbStage.show();
  lbScore.show();

  statistics_.startStage(stage);
  tmProduce.setInterval(row.ProduceInterval);
  // A stage without words must not produce behind the next stage's messages.
  tmProduce.setEnabled(state.StageTotal > 0);
  tmDrop.setEnabled(true);
}

void TMainForm::showStageSummary(std::uint16_t clearedStage, std::uint32_t bonus) {
  const std::string summary = "Stage " + number(clearedStage) + " cleared" +
                              "\rHitted:      " + number(state.Hits) +
                              "\rEscaped:   " + number(state.Escapes) +
                              "\rBonus:    " + number(bonus) +
                              "\rScore:     " + number(state.Score);
  desktop_.showMessage(summary);
}

void TMainForm::GameOver() {
  tmDrop.setEnabled(false);
  tmProduce.setEnabled(false);
  state.releaseTarget();
  state.Playing = false;
  endPause();
  const TScoreList result{state.PlayerName, static_cast<std::uint8_t>(state.CurrentStage), state.Score};
  InsertScore(state.Scores, result.Name, result.Stage, result.Score);
  // Saved before any box is up, so a logout or a kill meanwhile loses
  // nothing; a failure is told once the score list has been seen.
  state.unsavedResults.push_back(result);
  const auto saveFailure = SaveScores();
  paintFieldBackground();
  desktop_.showMessage("Game over!\rYou score is: " + number(state.Score));
  dialogs_.showScoreList(state.Scores);
  if (saveFailure) desktop_.showError(*saveFailure);

  menu.Quit1.setEnabled(false);
  menu.Pause1.setEnabled(false);
  menu.Settings1.setEnabled(true);
  menu.NewGame1.setEnabled(true);
  menu.ScoreList1.setEnabled(true);
  lbLeftWords.hide();
  lbPlayerName.hide();
  lbScore.hide();
  lbStage.hide();
  state.Escapes = 0;
  state.Hits = 0;
  state.Score = 0;
  SelectStageOk();
}

}  // namespace corvane
