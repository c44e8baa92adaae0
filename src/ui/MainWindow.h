#pragma once

#include <QChildEvent>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Game.h"
#include "toolkit/Random.h"
#include "ui/FieldView.h"
#include "ui/QImageCanvas.h"
#include "ui/QtDesktop.h"
#include "ui/QtGameDialogs.h"
#include "ui/QtSounds.h"

namespace corvane {

// The main window: it makes the game, shows its field, labels and menu,
// runs its timers and hands it the typed characters. It holds no focusable
// control, so typing always reaches the game.
//
// The window, its menus and the game's dialogs are shown at a whole-number
// zoom; in full screen the field sits in the middle of the window colour.
class MainWindow : public QMainWindow {
 public:
  // Without a zoom the window takes one that suits its screen; without a
  // seed the game's random draws start from the time of day.
  explicit MainWindow(std::optional<int> zoom = std::nullopt, std::optional<std::uint64_t> seed = std::nullopt);

  Game& game() { return game_; }
  FieldView& fieldView() { return *view_; }
  QtSounds& sounds() { return sounds_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* makeBackdrop();
  void showStatusLabels();
  void wireViewMenu();
  void loadSoundsAfterFirstPaint();
  void showPauseOverPlay();
  void centreOnScreen();
  void pauseWhenTheDesktopTakesFocus();
  void typeIntoGame(const std::string& keys);

  void setZoom(int zoom);
  void zoomOwnDialog(QWidget& window) const;
  void toggleFullScreen();
  void enterFullScreen();
  void leaveFullScreen();

  QImageCanvas field_;
  QtDesktop desktop_;
  QtGameDialogs dialogs_;
  QtSounds sounds_;
  Random random_;
  // The time each typed key comes at, for the typing speed.
  QElapsedTimer keyClock_;
  Game game_;
  FieldView* view_;
  // The zoom to go back to when full screen ends.
  int windowedZoom_ = 1;
};

}  // namespace corvane
