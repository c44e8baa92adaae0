/*
 * Switches the main window between three ways of showing the field: a fixed whole-number zoom, a
 * field that fits a window of any size, and full screen. setZoom locks the central widget and
 * layout to the play area's size at that zoom and centres the window. fitToWindow lifts those
 * limits and offers maximising again. Each path updates the zoom check marks and the application's
 * font and style zoom. offerZoomsFor enables only the zooms whose window fits the given room, and
 * followClientHeight drops to the largest zoom still enabled.
 */
#include "app/WindowSizing.h"

#include <QLayout>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "dialogs/ScaledStyle.h"
#include "qt/WidgetZoom.h"
#include "app/Zoom.h"

namespace corvane {

WindowSizing::WindowSizing(QMainWindow& window, PlayArea& playArea, MainMenu& menu)
    : window_(window), playArea_(playArea), menu_(menu) {}

void WindowSizing::offerZoomsFor(QSize room) {
  // For example, with a 792 × 554 client and 1600 × 1000 of room, zoom 2 needs (792 × 573) × 2 =
  // 1584 × 1146, which is too tall, so only zoom 1 is offered.
  const std::vector<int> offered = offeredZooms(room, playArea_.sizeAtZoom(1));
  for (int zoom = kSmallestZoom; zoom <= kLargestZoom; ++zoom) {
    menu_.zoomItem(zoom).setEnabled(std::find(offered.begin(), offered.end(), zoom) != offered.end());
  }
}

void WindowSizing::offerZoomsForScreen() {
  // The frame's extra size is taken off the screen's free area, so the zooms are judged on room
  // for the client area alone.
  const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
  offerZoomsFor(window_.screen()->availableGeometry().size() - frame);
}

void WindowSizing::checkZoomEntries(std::optional<int> zoom) {
  menu_.fitToWindow.setChecked(!zoom);
  // Comparing an int with an empty optional is false, so when the field fits the window, no zoom
  // entry is checked.
  for (int item = kSmallestZoom; item <= kLargestZoom; ++item) menu_.zoomItem(item).setChecked(item == zoom);
}

// The menus and the game's own dialogs grow by whole numbers: with the
// zoom, or with the screen when the field fits the window.
void WindowSizing::setFontZoom(int zoom) {
  fontZoom_ = zoom;
  zoomApplicationFont(zoom);
  zoomApplicationStyle(zoom);
}

void WindowSizing::setZoom(int zoom) {
  checkZoomEntries(zoom);
  playArea_.setZoom(zoom);
  setFontZoom(zoom);
  // In full screen, only the play area, the check marks and the font change; the window's size
  // returns through leaveFullScreen.
  if (window_.isFullScreen()) return;
  // A maximised window goes back to normal first, so the fixed size below can apply.
  if (window_.isMaximized()) window_.showNormal();
  offerMaximise(false);
  window_.centralWidget()->setFixedSize(playArea_.sizeAtZoom(zoom));
  // SetFixedSize makes the window take its content's size. activate and adjustSize then apply that
  // size now rather than at a later layout pass.
  window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
  window_.layout()->activate();
  window_.adjustSize();
  centreOnScreen();
}

void WindowSizing::fitToWindow() {
  checkZoomEntries(std::nullopt);
  playArea_.setZoom(std::nullopt);
  // The font still grows with the screen, as the largest zoom whose whole window would fit it.
  setFontZoom(largestZoomWithin(window_.screen()->availableGeometry().size(), playArea_.sizeAtZoom(1)));
  if (window_.isFullScreen()) return;
  offerMaximise(true);
  window_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  // The field can shrink to half its zoom-1 size. The limits that SetFixedSize put on the window
  // are lifted next.
  window_.centralWidget()->setMinimumSize(playArea_.sizeAtZoom(1) / 2);
  window_.centralWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window_.setMinimumSize(0, 0);
  window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// A window of fixed size tells the window manager it cannot be maximised.
// New flags hide a shown window, so it shows again.
void WindowSizing::offerMaximise(bool offer) {
  const Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                                (offer ? Qt::WindowMaximizeButtonHint : Qt::WindowFlags());
  // Returning early when nothing changes avoids hiding and reshowing the window.
  if (window_.windowFlags() == flags) return;
  const bool shown = window_.isVisible();
  window_.setWindowFlags(flags);
  if (shown) window_.show();
}

void WindowSizing::followClientHeight() {
  offerZoomsForScreen();
  if (!playArea_.zoom() || window_.isFullScreen()) return;
  int zoom = *playArea_.zoom();
  while (zoom > kSmallestZoom && !menu_.zoomItem(zoom).enabled()) --zoom;
  setZoom(zoom);
}

void WindowSizing::centreOnScreen() {
  const QRect desktop = window_.screen()->availableGeometry();
  const QPoint centred = desktop.center() - window_.rect().center();
  // The centred corner is clamped to the top-left of the free area, so a window larger than the
  // screen overhangs right and bottom, never above the title bar.
  window_.move(std::max(centred.x(), desktop.left()), std::max(centred.y(), desktop.top()));
}

void WindowSizing::toggleFullScreen() {
  if (window_.isFullScreen()) {
    leaveFullScreen();
  } else {
    enterFullScreen();
  }
}

// Full screen fits the field to the whole screen.
void WindowSizing::enterFullScreen() {
  // The zoom is saved before fitToWindow clears it from the play area.
  windowedZoom_ = playArea_.zoom();
  window_.layout()->setSizeConstraint(QLayout::SetNoConstraint);
  for (QWidget* widget : {static_cast<QWidget*>(&window_), window_.centralWidget()}) {
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  window_.showFullScreen();
  // The window is already full screen here, so fitToWindow updates only the field, the check marks
  // and the font.
  fitToWindow();
}

void WindowSizing::leaveFullScreen() {
  // The window leaves full screen first, so that setZoom or fitToWindow resize the window instead
  // of returning early.
  window_.showNormal();
  if (windowedZoom_) {
    setZoom(*windowedZoom_);
  } else {
    fitToWindow();
  }
}

}  // namespace corvane
