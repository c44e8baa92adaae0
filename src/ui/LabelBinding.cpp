#include "ui/LabelBinding.h"

#include <QPalette>

#include "ui/QtText.h"

namespace corvane {

namespace {

void mirror(const Label& label, SlotLabel& widget) {
  widget.showText(fromCp1252(label.text()));
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, toQColor(label.fontColor()));
  widget.setPalette(palette);
  widget.setVisible(label.visible());
}

}  // namespace

SlotLabel* bindLabel(Label& label, QWidget& parent, QPoint topLeft, int slotWidth, const QFont& font) {
  auto* widget = new SlotLabel(topLeft, slotWidth, font, &parent);
  mirror(label, *widget);
  label.onChanged([&label, widget] { mirror(label, *widget); });
  return widget;
}

}  // namespace corvane
