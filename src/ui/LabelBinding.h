#pragma once

#include <QFont>
#include <QPoint>
#include <QWidget>

#include "toolkit/Label.h"
#include "ui/SlotLabel.h"

namespace corvane {

// Shows a game label in its slot of the status strip, sized to its text,
// and keeps its text, colour and visibility in step with what the game sets.
SlotLabel* bindLabel(Label& label, QWidget& parent, QPoint topLeft, int slotWidth, const QFont& font);

}  // namespace corvane
