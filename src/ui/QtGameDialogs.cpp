/*
 * Makes each of the game's dialogs the first time it is asked for and keeps it for every later
 * showing. Each is parented to the main window, so Qt deletes them with it. The show calls just
 * fetch the dialog and run it modally.
 */
#include "ui/QtGameDialogs.h"

#include "engine/Game.h"
#include "ui/TfmAbout.h"
#include "ui/TfmScore.h"
#include "ui/TfmSelectStage.h"
#include "ui/TfmStatistics.h"

namespace corvane {

namespace {

// The build decides where players write to.
const QString ContactAddress = QStringLiteral(CORVANE_CONTACT_ADDRESS);

}  // namespace

TfmAbout& QtGameDialogs::about() {
  if (fmAbout_ == nullptr) fmAbout_ = new TfmAbout(ContactAddress, &mainWindow_);
  return *fmAbout_;
}

TfmSelectStage& QtGameDialogs::selectStage() {
  if (fmSelectStage_ == nullptr) {
    Game& game = *game_;
    // The stage dialog gets the game's stage selection, together with a callback that has the
    // game's flow apply the chosen stage.
    fmSelectStage_ = new TfmSelectStage(game.stageSelection, [&game] { game.flow.applySelectedStage(); }, &mainWindow_);
  }
  return *fmSelectStage_;
}

TfmScore& QtGameDialogs::score() {
  if (fmScore_ == nullptr) fmScore_ = new TfmScore(&mainWindow_);
  return *fmScore_;
}

TfmStatistics& QtGameDialogs::statistics() {
  if (fmStatistics_ == nullptr) fmStatistics_ = new TfmStatistics(&mainWindow_);
  return *fmStatistics_;
}

void QtGameDialogs::showScoreList(const ScoreTable& scores) { score().showModal(scores); }

void QtGameDialogs::showStageSelection() { selectStage().showModal(); }

void QtGameDialogs::showAbout() { about().showModal(); }

void QtGameDialogs::showStatistics(const TypingStatistics& statistics) { this->statistics().showModal(statistics); }

// close() sends the window its close event, which may be ignored, leaving the window open.
void QtGameDialogs::closeMainWindow() { mainWindow_.close(); }

}  // namespace corvane
