#pragma once

#include <QDialog>
#include <QPaintEvent>
#include <vector>

#include "engine/menus/MainMenu.h"
#include "view/FirstScreen.h"

namespace corvane {

// What a new player needs to know, in a window of its own beside the game:
// the same lesson as the field's first screen, in the field's colours. It
// stays open while the game goes on, and grows with the window's zoom.
class HowToPlayWindow : public QDialog {
 public:
  HowToPlayWindow(const MainMenu& menu, FieldLook look, QWidget* parent);

  // The field's colours and marks changed.
  void setLook(FieldLook look);
  // Shows the window, or raises it when it is open already.
  void showOrRaise();

  const std::vector<ScreenPiece>& lesson() const { return lesson_; }
  // Field units to the window's pixels.
  double scale() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const MainMenu& menu_;
  FieldLook look_;
  std::vector<ScreenPiece> lesson_;
};

}  // namespace corvane
