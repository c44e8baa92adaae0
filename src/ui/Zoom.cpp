#include "ui/Zoom.h"

namespace corvane {

namespace {

// The window at zoom 1: the 792 × 554 client area and a menu bar about 19
// pixels high, which grows with the zoom like everything else.
constexpr QSize kWindowAtZoomOne(792, 573);

}  // namespace

int largestZoomWithin(QSize area) {
  for (int zoom = kLargestZoom; zoom > kSmallestZoom; --zoom) {
    const QSize window = kWindowAtZoomOne * zoom;
    if (window.width() <= area.width() && window.height() <= area.height()) return zoom;
  }
  return kSmallestZoom;
}

std::vector<int> offeredZooms(QSize room) {
  std::vector<int> zooms;
  for (int zoom = kSmallestZoom; zoom <= largestZoomWithin(room); ++zoom) zooms.push_back(zoom);
  return zooms;
}

int startZoom(QSize screenArea) {
  return largestZoomWithin(QSize(screenArea.width() * 2 / 3, screenArea.height() * 2 / 3));
}

}  // namespace corvane
