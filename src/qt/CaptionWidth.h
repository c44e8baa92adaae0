#pragma once

#include <QDialog>
#include <QString>

namespace corvane {

// The width a window needs for the window manager to show its whole
// caption: the caption in a bold title font, beside the window menu's icon
// and the minimise, maximise and close buttons.
int captionWidth(const QString& caption);

// Keeps a dialog at least as wide as its caption needs. A message box
// sizes itself each time it shows, from its layout: the room goes in there,
// so call this once its text, icon and buttons are set.
void keepCaptionWhole(QDialog& dialog);

}  // namespace corvane
