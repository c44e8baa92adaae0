/*
 * Draws the score table onto a fixed-size image canvas, which a see-through widget paints by
 * reference, and shows it modally with an OK button.
 */
#include "dialogs/ScoreListDialog.h"

#include "engine/scores/ScoreListDrawing.h"
#include "dialogs/DialogLook.h"

namespace corvane {

namespace {

constexpr int kClientWidth = 276;
constexpr int kClientHeight = 444;

}  // namespace

ScoreListDialog::ScoreListDialog(QWidget* parent)
    : QDialog(parent),
      canvas_(kClientWidth, kClientHeight, QImageCanvas::TextLayout::Proportional),
      tableImage_(new SeeThroughImage(canvas_.image(), this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)) {
  // The table is drawn on white, which shows the dialog's face instead.
  canvas_.makeSeeThrough(rgb(255, 255, 255));
  setWindowTitle(QStringLiteral("List Score"));
  giveDialogLook(*this);
  fixClientSize(*this, kClientWidth, kClientHeight);
  okButton_->setGeometry(101, 408, 75, 25);
  okButton_->setDefault(true);
  okButton_->setFocus();
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void ScoreListDialog::showModal(const ScoreTable& scores, int markedEntry) {
  // The table is drawn before exec, so each showing opens on the current scores.
  drawTable(scores, markedEntry);
  exec();
}

void ScoreListDialog::drawTable(const ScoreTable& scores, int markedEntry) {
  drawScoreList(scores, canvas_, markedEntry);
  // The widget holds the canvas image by reference, so a repaint alone shows the new drawing.
  tableImage_->update();
}

}  // namespace corvane
