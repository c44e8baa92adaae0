#pragma once

#include <QDialog>
#include <QLabel>

#include "engine/MainMenu.h"

namespace corvane {

// What a new player needs to know, in a window of its own beside the game:
// the word kinds in their field colours and what each does, the ground
// colours, the keys and that capitals count. It stays open while the game
// goes on, and grows with the window's zoom.
class HowToPlayWindow : public QDialog {
 public:
  HowToPlayWindow(const MainMenu& menu, QWidget* parent);

  // Shows the window, or raises it when it is open already.
  void showOrRaise();

  const QLabel& lesson() const { return *lesson_; }

 private:
  QLabel* lesson_;
};

// The lesson as rich text, its keys named as the desktop names them.
QString howToPlayText(const MainMenu& menu);

}  // namespace corvane
