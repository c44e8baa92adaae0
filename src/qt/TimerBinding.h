#pragma once

#include <QObject>
#include <QTimer>

#include "toolkit/Timer.h"

namespace corvane {

// Runs a game timer on a precise QTimer that starts, stops and changes its
// interval as the game switches the timer; every timeout fires it.
QTimer* bindTimer(Timer& timer, QObject& owner);

}  // namespace corvane
