/*
 * Creates a SlotLabel widget for a game label and keeps the two in step: mirror copies the label's
 * text, colour and visibility once at creation, then again on every change the label reports.
 * bindStatusLabels lays the four status labels along the strip, from fixed left edges.
 */
#include "qt/LabelBinding.h"

#include <QPalette>

#include "field/FieldColors.h"
#include "qt/Fonts.h"
#include "qt/QtText.h"

namespace corvane {

namespace {

// Where each label of the status strip starts: a label's slot ends where
// the next one starts, the last at the field's edge.
constexpr int kLabelTop = 16;
constexpr int kPlayerNameLeft = 40;
constexpr int kStageLeft = 280;
constexpr int kScoreLeft = 460;
constexpr int kWordsLeftLeft = 640;

// Only WindowText is replaced, so the rest of the widget's palette is kept.
void mirror(const Label& label, SlotLabel& widget) {
  widget.showText(fromGameText(label.text()));
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, toQColor(label.fontColor()));
  widget.setPalette(palette);
  widget.setVisible(label.visible());
}

}  // namespace

SlotLabel* bindLabel(Label& label, QWidget& parent, QPoint topLeft, int slotWidth, const QFont& font) {
  auto* widget = new SlotLabel(topLeft, slotWidth, font, &parent);
  mirror(label, *widget);
  // The callback captures the label by reference and the widget by pointer, and it runs for every
  // later change of the label.
  label.onChanged([&label, widget] { mirror(label, *widget); });
  return widget;
}

std::vector<SlotLabel*> bindStatusLabels(StatusLabels& status, QWidget& strip) {
  const QFont font = desktopFont(QStringLiteral("MS Sans Serif"), 16);
  struct Slot {
    Label* label;
    int left;
    int right;
  };
  // Each slot's width is the gap up to the next label's left edge: score runs from 460 to 640, 180
  // pixels, and words left ends at kFieldWidth.
  const Slot slots[] = {{&status.scoreLabel, kScoreLeft, kWordsLeftLeft},
                        {&status.stageLabel, kStageLeft, kScoreLeft},
                        {&status.playerNameLabel, kPlayerNameLeft, kStageLeft},
                        {&status.wordsLeftLabel, kWordsLeftLeft, kFieldWidth}};
  std::vector<SlotLabel*> labels;
  for (const Slot& slot : slots) {
    labels.push_back(bindLabel(*slot.label, strip, {slot.left, kLabelTop}, slot.right - slot.left, font));
  }
  return labels;
}

}  // namespace corvane
