/*
 * Implements the game's dialog requests with Qt windows, each made by a private getter on first
 * use and parented to the main window, so Qt deletes them along with it. Every show method goes
 * through those getters. The score list and stage dialogs run in showModal, while How to play and
 * Progress are shown and stay open beside the game. attach must come before the stage dialog or
 * the How to play window is first made, since both read the game. The field look is kept here so
 * that a window made later starts with the latest one.
 */
#include "dialogs/QtGameDialogs.h"

#include <utility>

#include "engine/Game.h"
#include "field/FieldColors.h"
#include "field/WordKind.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/HowToPlayWindow.h"
#include "dialogs/progress/ProgressWindow.h"
#include "dialogs/ScoreListDialog.h"
#include "dialogs/StageDialog.h"
#include "dialogs/progress/StatisticsDialog.h"
#include "qt/QtText.h"

namespace corvane {

namespace {

// The build decides where players write to.
const QString kContactAddress = QStringLiteral(CORVANE_CONTACT_ADDRESS);

}  // namespace

AboutDialog& QtGameDialogs::aboutDialog() {
  if (aboutDialog_ == nullptr) aboutDialog_ = new AboutDialog(kContactAddress, &mainWindow_);
  return *aboutDialog_;
}

HowToPlayWindow& QtGameDialogs::howToPlayWindow() {
  if (howToPlayWindow_ == nullptr) {
    howToPlayWindow_ = new HowToPlayWindow(game_->menu, fieldLook_, &mainWindow_);
  }
  return *howToPlayWindow_;
}

StageDialog& QtGameDialogs::stageDialog() {
  if (stageDialog_ == nullptr) {
    // The callback holds the game, not this object, so it works as long as the game lives.
    Game& game = *game_;
    stageDialog_ = new StageDialog(game.stageSelection, [&game] { game.flow.applySelectedStage(); }, &mainWindow_);
  }
  return *stageDialog_;
}

ScoreListDialog& QtGameDialogs::scoreListDialog() {
  if (scoreListDialog_ == nullptr) scoreListDialog_ = new ScoreListDialog(&mainWindow_);
  return *scoreListDialog_;
}

StatisticsDialog& QtGameDialogs::statisticsDialog() {
  if (statisticsDialog_ == nullptr) statisticsDialog_ = new StatisticsDialog(&mainWindow_);
  return *statisticsDialog_;
}

void QtGameDialogs::showScoreList(const ScoreTable& scores, int markedEntry) {
  scoreListDialog().showModal(scores, markedEntry);
}

void QtGameDialogs::showStageSelection() { stageDialog().showModal(); }

void QtGameDialogs::showAbout() { aboutDialog().showModal(); }

void QtGameDialogs::setFieldLook(FieldLook look) {
  fieldLook_ = std::move(look);
  if (howToPlayWindow_ != nullptr) howToPlayWindow_->setLook(fieldLook_);
}

void QtGameDialogs::showHowToPlay() { howToPlayWindow().showOrRaise(); }

void QtGameDialogs::showStatistics(const TypingStatistics& statistics) { statisticsDialog().showModal(statistics); }

// Each showing reads the history again: games may have ended meanwhile.
void QtGameDialogs::showProgress(const std::string& lastPlayer) {
  if (history_ == nullptr) return;
  if (progressWindow_ == nullptr) progressWindow_ = new ProgressWindow(*history_, &mainWindow_);
  // The player is set before showing. Raise and activate then bring a window that is already open,
  // but hidden behind the main one, to the front.
  progressWindow_->showPlayer(fromGameText(lastPlayer));
  progressWindow_->show();
  progressWindow_->raise();
  progressWindow_->activateWindow();
}

void QtGameDialogs::closeMainWindow() { mainWindow_.close(); }

}  // namespace corvane
