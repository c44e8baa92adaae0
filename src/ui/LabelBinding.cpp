/*
 * Mirrors a game label onto a plain-text QLabel: one copy of its text, colour and visibility now,
 * and another on each change the label reports.
 */
#include "ui/LabelBinding.h"

#include <QPalette>

#include "ui/QtText.h"

namespace corvane {

namespace {

void mirror(const Label& label, QLabel& widget) {
  widget.setText(fromCp1252(label.text()));
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, toQColor(label.fontColor()));
  widget.setPalette(palette);
  widget.adjustSize();
  widget.setVisible(label.visible());
}

}  // namespace

QLabel* bindLabel(Label& label, QWidget& parent, QPoint topLeft, const QFont& font) {
  auto* widget = new QLabel(&parent);
  widget->setTextFormat(Qt::PlainText);
  widget->setFont(font);
  widget->move(topLeft);
  mirror(label, *widget);
  // The callback holds the label by reference and the widget by pointer, so both must still exist
  // whenever the label changes.
  label.onChanged([&label, widget] { mirror(label, *widget); });
  return widget;
}

}  // namespace corvane
