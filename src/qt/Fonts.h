#pragma once

#include <QFont>
#include <QString>

namespace corvane {

// The font the game names, when the desktop has it, or a close look-alike;
// the pixel size holds either way, so the layout does not move.
QFont desktopFont(const QString& family, int pixelSize);

// The play field's font: fixed pitch, drawn without antialiasing, so a word
// painted again in the background colour leaves no trace.
QFont gridFont(int pixelSize);

// The pixel height of a font size in points on the game's 96-dpi desktop.
int pointsToPixels(int points);

}  // namespace corvane
