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

void QtGameDialogs::closeMainWindow() { mainWindow_.close(); }

}  // namespace corvane
