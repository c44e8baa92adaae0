#include "qt/CaptionWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace corvane {

namespace {

// The window menu's icon and the minimise, maximise and close buttons are
// each about a line of the title font square, with some space around; the
// caption takes about one such item's room of padding on either side.
constexpr int kTitleBarItems = 4 + 2;
constexpr int kItemSpacing = 6;

// The font title bars use where the desktop names one, bold as most window
// managers draw their captions.
QFont titleFont() {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return font;
}

}  // namespace

int captionWidth(const QString& caption) {
  const QFontMetrics metrics(titleFont());
  return metrics.horizontalAdvance(caption) + kTitleBarItems * (metrics.height() + kItemSpacing);
}

void keepCaptionWhole(QDialog& dialog) {
  // An input box makes its layout only when first measured.
  dialog.minimumSizeHint();
  QLayout* layout = dialog.layout();
  const QMargins margins = layout->contentsMargins();
  auto* room = new QSpacerItem(captionWidth(dialog.windowTitle()) - margins.left() - margins.right(), 0,
                               QSizePolicy::Fixed, QSizePolicy::Minimum);
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
  } else {
    layout->addItem(room);
  }
}

}  // namespace corvane
