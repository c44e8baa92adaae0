#pragma once

#include <QDialog>
#include <QPushButton>

#include "data/ScoreTable.h"
#include "ui/QImageCanvas.h"
#include "ui/SeeThroughImage.h"

namespace corvane {

// The score list dialog: the high-score table drawn on a see-through image,
// and an OK button.
class TfmScore : public QDialog {
 public:
  explicit TfmScore(QWidget* parent);

  // Draws the table and shows the dialog until OK, Enter or the close box.
  void showModal(const ScoreTable& scores);

  const QImage& drawing() const { return canvas_.image(); }
  QPushButton& okButton() { return *btOk; }

 private:
  void FormActivate(const ScoreTable& scores);

  QImageCanvas canvas_;
  SeeThroughImage* Image1;
  QPushButton* btOk;
};

}  // namespace corvane
