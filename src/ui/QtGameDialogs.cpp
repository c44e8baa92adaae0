#include "ui/QtGameDialogs.h"

#include "engine/TMainForm.h"
#include "ui/TfmAbout.h"
#include "ui/TfmScore.h"
#include "ui/TfmSelectStage.h"

namespace corvane {

namespace {

// The build decides where players write to.
const QString ContactAddress = QStringLiteral(CORVANE_CONTACT_ADDRESS);

}  // namespace

void QtGameDialogs::create(TMainForm& game) {
  fmAbout_ = new TfmAbout(ContactAddress, &mainWindow_);
  fmSelectStage_ = new TfmSelectStage(game.stageSelection, [&game] { game.SelectStageOk(); }, &mainWindow_);
  fmScore_ = new TfmScore(&mainWindow_);
}

void QtGameDialogs::showScoreList(const ScoreTable& scores) { fmScore_->showModal(scores); }

void QtGameDialogs::showSelectStage() { fmSelectStage_->showModal(); }

void QtGameDialogs::showAbout() { fmAbout_->showModal(); }

// The statistics dialog comes with the window's statistics work; until then
// the menu item has nothing to show.
void QtGameDialogs::showStatistics(const TypingStatistics&) {}

void QtGameDialogs::closeMainWindow() { mainWindow_.close(); }

}  // namespace corvane
