#pragma once

#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <string>

#include "engine/TMainForm.h"
#include "toolkit/Random.h"
#include "ui/FieldView.h"
#include "ui/QImageCanvas.h"
#include "ui/QtDesktop.h"
#include "ui/QtGameDialogs.h"

namespace corvane {

// The main window: it makes the game, shows its field, labels and menu,
// runs its timers and hands it the typed characters. It holds no focusable
// control, so typing always reaches the game.
class QtMainWindow : public QMainWindow {
 public:
  QtMainWindow();

  TMainForm& game() { return game_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showStatusLabels();
  void centreOnScreen();
  void pauseWhenTheDesktopTakesFocus();
  void typeIntoGame(const std::string& keys);

  QImageCanvas field_;
  QtDesktop desktop_;
  QtGameDialogs dialogs_;
  Random random_;
  TMainForm game_;
  FieldView* view_;
};

}  // namespace corvane
