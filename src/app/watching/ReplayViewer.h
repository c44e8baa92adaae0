#pragma once

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>

#include "qt/QImageCanvas.h"
#include "replay/Replay.h"
#include "replay/ReplayPlayback.h"
#include "view/GameFieldModel.h"
#include "view/PlayArea.h"
#include "app/watching/ReplayControls.h"
#include "app/watching/ReplaySpeakers.h"

namespace corvane {

class Sounds;

// The View choices a replay is shown with: those of the window.
struct ReplayLook {
  bool classicPixels = false;
  bool kindMarks = false;
  bool statusLine = false;
};

// A recorded game watched in the main window: the field, the status strip
// and the sounds as they were, under the controls of its playback. Keys
// reach no game; Escape ends the watching.
class ReplayViewer : public QWidget {
 public:
  // The viewer takes the room of the play area it stands in for.
  ReplayViewer(Replay replay, Sounds& speakers, QSize fieldSize, ReplayLook look, QWidget* parent);

  ReplayPlayback& playback() { return *playback_; }
  PlayArea& playArea() { return *area_; }

  // Told when the player ends the watching.
  std::function<void()> ended;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<ReplayPlayer> makePlayer();
  void showGame(Game& game);
  void wireControls();
  void advance();
  void showPlayback();

  Replay replay_;
  QSize fieldSize_;
  ReplayLook look_;
  int speed_ = 1;
  ReplaySpeakers speakers_;
  QImageCanvas field_;
  QVBoxLayout* layout_;
  ReplayControls* controls_;
  std::unique_ptr<GameFieldModel> model_;
  PlayArea* area_ = nullptr;
  std::unique_ptr<ReplayPlayback> playback_;
  QTimer frames_;
  QElapsedTimer clock_;
};

}  // namespace corvane
