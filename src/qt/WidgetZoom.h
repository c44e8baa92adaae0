#pragma once

#include <QWidget>

namespace corvane {

// Shows a widget laid out in game pixels at a zoom: the fonts it and its
// children set themselves, and the places and sizes no layout manages, are
// the ones they had when first zoomed, times the zoom. Calling it again
// with another zoom starts from those same first values, so nothing drifts.
void zoomWidgetTree(QWidget& root, int zoom);

// Marks a widget that lays itself out at each zoom: zoomWidgetTree leaves
// it and its children alone.
void keepOwnZoom(QWidget& widget);

// The application's font, which the menus and the desktop's standard boxes
// take, at a zoom of the font the application started with.
void zoomApplicationFont(int zoom);

}  // namespace corvane
