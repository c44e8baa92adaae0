#pragma once

#include <QFont>
#include <QPoint>
#include <QWidget>
#include <vector>

#include "engine/scores/StatusLabels.h"
#include "toolkit/Label.h"
#include "qt/SlotLabel.h"

namespace corvane {

// Shows a game label in its slot of the status strip, sized to its text,
// and keeps its text, colour and visibility in step with what the game sets.
SlotLabel* bindLabel(Label& label, QWidget& parent, QPoint topLeft, int slotWidth, const QFont& font);

// The game's four status labels in their slots of the strip, in the
// labels' 16-pixel font: score, stage, player name, words left.
std::vector<SlotLabel*> bindStatusLabels(StatusLabels& status, QWidget& strip);

}  // namespace corvane
