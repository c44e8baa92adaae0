#pragma once

#include <QSize>
#include <vector>

namespace corvane {

// The window is shown at a whole-number zoom, so every game pixel becomes a
// square of zoom × zoom screen pixels and the field stays crisp.
inline constexpr int kSmallestZoom = 1;
inline constexpr int kLargestZoom = 3;

// Each takes the client area at zoom 1: the game's 792 × 554, and the status
// line below the field when it shows.

// The largest zoom whose window fits in an area of the screen, never less
// than the smallest zoom.
int largestZoomWithin(QSize area, QSize clientAtZoomOne);

// The whole-number zooms whose window fits in the room the screen has for
// it (its free area less the window's frame), smallest first. Zoom 1 is
// always among them: the classic view needs one.
std::vector<int> offeredZooms(QSize room, QSize clientAtZoomOne);

// The zoom a window starts at: it takes at most about two thirds of the
// screen's free area.
int startZoom(QSize screenArea, QSize clientAtZoomOne);

}  // namespace corvane
