#include "app/Zoom.h"

namespace corvane {

namespace {

// The menu bar above the client area is about 19 pixels high at zoom 1 and
// grows with the zoom like everything else.
constexpr QSize kMenuBarAtZoomOne(0, 19);

}  // namespace

int largestZoomWithin(QSize area, QSize clientAtZoomOne) {
  for (int zoom = kLargestZoom; zoom > kSmallestZoom; --zoom) {
    const QSize window = (clientAtZoomOne + kMenuBarAtZoomOne) * zoom;
    if (window.width() <= area.width() && window.height() <= area.height()) return zoom;
  }
  return kSmallestZoom;
}

std::vector<int> offeredZooms(QSize room, QSize clientAtZoomOne) {
  std::vector<int> zooms;
  const int largest = largestZoomWithin(room, clientAtZoomOne);
  for (int zoom = kSmallestZoom; zoom <= largest; ++zoom) zooms.push_back(zoom);
  return zooms;
}

int startZoom(QSize screenArea, QSize clientAtZoomOne) {
  return largestZoomWithin(QSize(screenArea.width() * 2 / 3, screenArea.height() * 2 / 3), clientAtZoomOne);
}

}  // namespace corvane
