#pragma once

#include <QMainWindow>
#include <QSize>
#include <optional>

#include "engine/menus/MainMenu.h"
#include "view/PlayArea.h"

namespace corvane {

// The main window's size and the field's scale in it: the field fitted to a
// window of any size, the window fixed at a whole-number zoom the screen has
// room for, or the whole screen. The View menu's zoom entries follow, and
// the application's font and style grow by whole numbers with them.
class WindowSizing {
 public:
  WindowSizing(QMainWindow& window, PlayArea& playArea, MainMenu& menu);

  void setZoom(int zoom);
  // The window takes any size down to half the classic one.
  void fitToWindow();
  void toggleFullScreen();

  // The zoom entries open for a screen with this much room for the window.
  void offerZoomsFor(QSize room);
  // The same for the window's screen, less the window's frame.
  void offerZoomsForScreen();
  // The client area grew or shrank at every zoom (the status line): a
  // window at a whole-number zoom takes its new size, or the largest zoom
  // that still fits.
  void followClientHeight();
  // A window larger than the screen keeps its title bar and menus in sight.
  void centreOnScreen();

  // The zoom of the application's font and the game's own dialogs.
  int fontZoom() const { return fontZoom_; }

 private:
  void checkZoomEntries(std::optional<int> zoom);
  void setFontZoom(int zoom);
  void offerMaximise(bool offer);
  void enterFullScreen();
  void leaveFullScreen();

  QMainWindow& window_;
  PlayArea& playArea_;
  MainMenu& menu_;
  int fontZoom_ = 1;
  // The zoom to go back to when full screen ends; none for fitting.
  std::optional<int> windowedZoom_;
};

}  // namespace corvane
