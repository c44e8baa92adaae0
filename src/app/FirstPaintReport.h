#pragma once

#include <QWidget>

namespace corvane {

// For measuring start-up alike in the game and in a bare Qt window: when
// the environment variable CORVANE_REPORT_FIRST_PAINT is set, the program
// writes one line to standard output once its window has painted for the
// first time, then quits: the wall-clock time in nanoseconds since the
// epoch, the processor time used so far in milliseconds, the resident
// memory in KiB, and the window's size. Players never set it.
void reportFirstPaintIfAsked(QWidget& window);

}  // namespace corvane
