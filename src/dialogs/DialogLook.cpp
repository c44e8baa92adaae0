/*
 * Applies the shared dialog styling: the window face takes the button colour, the dialog gets a
 * set font, and the size is fixed with a chosen set of title-bar buttons.
 */
#include "dialogs/DialogLook.h"

#include <QPalette>

#include "qt/Fonts.h"

namespace corvane {

void giveDialogLook(QDialog& dialog) {
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  dialog.setPalette(palette);
  dialog.setFont(desktopFont(QStringLiteral("MS Sans Serif"), 11));
}

void fixClientSize(QDialog& dialog, int width, int height) {
  // With CustomizeWindowHint, only the listed buttons appear, so there is no maximize button.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  dialog.setFixedSize(width, height);
}

}  // namespace corvane
