#include "ui/QtGameDialogs.h"

#include "engine/TMainForm.h"
#include "ui/TfmAbout.h"
#include "ui/TfmScore.h"
#include "ui/TfmSelectStage.h"
#include "ui/TfmStatistics.h"

namespace corvane {

namespace {

// The build decides where players write to.
const QString ContactAddress = QStringLiteral(CORVANE_CONTACT_ADDRESS);

}  // namespace

void QtGameDialogs::create(TMainForm& game) {
  fmAbout_ = new TfmAbout(ContactAddress, &mainWindow_);
  fmSelectStage_ = new TfmSelectStage(game.stageSelection, [&game] { game.SelectStageOk(); }, &mainWindow_);
  fmScore_ = new TfmScore(&mainWindow_);
  fmStatistics_ = new TfmStatistics(&mainWindow_);
}

void QtGameDialogs::showScoreList(const ScoreTable& scores) { fmScore_->showModal(scores); }

void QtGameDialogs::showSelectStage() { fmSelectStage_->showModal(); }

void QtGameDialogs::showAbout() { fmAbout_->showModal(); }

void QtGameDialogs::showStatistics(const TypingStatistics& statistics) { fmStatistics_->showModal(statistics); }

void QtGameDialogs::closeMainWindow() { mainWindow_.close(); }

}  // namespace corvane
