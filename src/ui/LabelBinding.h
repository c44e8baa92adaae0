#pragma once

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QWidget>

#include "toolkit/Label.h"

namespace corvane {

// Shows a game label as a QLabel at a fixed place, sized to its text, and
// keeps its text, colour and visibility in step with what the game sets.
QLabel* bindLabel(Label& label, QWidget& parent, QPoint topLeft, const QFont& font);

}  // namespace corvane
