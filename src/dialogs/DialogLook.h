#pragma once

#include <QDialog>

namespace corvane {

// What the game's dialogs share: the face colour, the dialog font and a
// fixed client size with a title bar, close box and minimize box.
void giveDialogLook(QDialog& dialog);
void fixClientSize(QDialog& dialog, int width, int height);

}  // namespace corvane
