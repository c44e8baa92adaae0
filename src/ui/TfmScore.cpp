/*
 * Builds the fixed-size score dialog, which shows the table through a see-through image widget.
 * The image is an owned canvas at the client size. Each showModal call redraws the canvas from the
 * given scores before it runs the modal loop, so the dialog never shows an older table.
 */
#include "ui/TfmScore.h"

#include "engine/ScoreListDrawing.h"
#include "ui/DialogLook.h"

namespace corvane {

namespace {

constexpr int kClientWidth = 276;
constexpr int kClientHeight = 444;

}  // namespace

TfmScore::TfmScore(QWidget* parent)
    : QDialog(parent),
      canvas_(kClientWidth, kClientHeight, QImageCanvas::TextLayout::Proportional),
      Image1(new SeeThroughImage(canvas_.image(), this)),
      btOk(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QStringLiteral("List Score"));
  giveDialogLook(*this);
  fixClientSize(*this, kClientWidth, kClientHeight);
  // The button's middle, 101 + 37.5, falls at about half the 276-pixel client width, just above
  // the bottom edge.
  btOk->setGeometry(101, 408, 75, 25);
  btOk->setDefault(true);
  btOk->setFocus();
  connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TfmScore::showModal(const ScoreTable& scores) {
  FormActivate(scores);
  exec();
}

void TfmScore::FormActivate(const ScoreTable& scores) {
  DrawScoreList(scores, canvas_);
  // Drawing only changes the canvas image, so the widget has to be asked to repaint.
  Image1->update();
}

}  // namespace corvane
