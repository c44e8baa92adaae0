#pragma once

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/watching/ReplayViewer.h"

namespace corvane {

class Game;
class Sounds;

// Game > Replays and the watching of one recorded game in the main window:
// the viewer takes the place of the play area, the game's commands are off
// and the game itself stands paused, until Escape gives the play area back.
class ReplayWatching : public QObject {
 public:
  ReplayWatching(QMainWindow& window, Game& game, Sounds& speakers);

  // Game > Replays opens the list of recorded games.
  void listenToMenu();
  void chooseReplay();
  // Watches the replay in the file; a file that cannot be read is told.
  void watch(const QString& file);
  void stopWatching();

  ReplayViewer* viewer() const { return viewer_; }

 private:
  QMainWindow& window_;
  Game& game_;
  Sounds& speakers_;
  QWidget* playArea_ = nullptr;
  QPointer<ReplayViewer> viewer_;
};

}  // namespace corvane
