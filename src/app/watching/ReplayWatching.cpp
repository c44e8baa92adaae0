/*
 * Swaps the main window's play area for a replay viewer and back. The Replays menu handler opens
 * the list of recorded games, and a chosen file is passed to watch(). Only a readable replay
 * pauses the game, disables the menu bar and takes the central widget out into playArea_, with the
 * viewer standing in its place. The viewer's Escape calls stopWatching(), which puts the kept play
 * area back.
 */
#include "app/watching/ReplayWatching.h"

#include <QMenuBar>
#include <QMessageBox>

#include "engine/Game.h"
#include "dialogs/ReplayListDialog.h"
#include "replay/ReplayFile.h"
#include "app/GameReplays.h"

namespace corvane {

namespace {

const QString kUnreadableTitle = QStringLiteral("Replay");
const QString kUnreadable = QStringLiteral("The replay %1 cannot be watched: %2");

}  // namespace

ReplayWatching::ReplayWatching(QMainWindow& window, Game& game, Sounds& speakers)
    : QObject(&window), window_(window), game_(game), speakers_(speakers) {}

void ReplayWatching::listenToMenu() {
  game_.menu.replays.setHandler([this] { chooseReplay(); });
}

void ReplayWatching::chooseReplay() {
  ReplayListDialog dialog(listReplays(GameReplays::folder().toStdString()), &window_);
  if (dialog.exec() == QDialog::Accepted && !dialog.chosenFile().isEmpty()) watch(dialog.chosenFile());
}

void ReplayWatching::watch(const QString& file) {
  ReplayReading reading = readReplayFile(file.toLocal8Bit().toStdString());
  if (!reading.replay) {
    QMessageBox::warning(&window_, kUnreadableTitle, kUnreadable.arg(file, QString::fromStdString(reading.problem)));
    return;
  }
  // A viewer already shown is taken down first, so the central widget taken next is the play area
  // again and not the old viewer.
  if (viewer_) stopWatching();
  game_.pause.begin();
  window_.menuBar()->setEnabled(false);
  playArea_ = window_.takeCentralWidget();
  const MainMenu& menu = game_.menu;
  const ReplayLook look{menu.classicPixels.checked(), menu.kindMarks.checked(), menu.statusLine.checked()};
  viewer_ = new ReplayViewer(std::move(*reading.replay), speakers_, playArea_->size(), look, &window_);
  viewer_->ended = [this] { stopWatching(); };
  window_.setCentralWidget(viewer_);
  viewer_->setFocus();
}

void ReplayWatching::stopWatching() {
  if (!viewer_) return;
  QWidget* viewer = window_.takeCentralWidget();
  viewer->hide();
  // The viewer is deleted later because stopWatching() runs from inside the viewer's own Escape
  // shortcut.
  viewer->deleteLater();
  window_.setCentralWidget(playArea_);
  window_.menuBar()->setEnabled(true);
  window_.setFocus();
}

}  // namespace corvane
