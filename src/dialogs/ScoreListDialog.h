#pragma once

#include <QDialog>
#include <QPushButton>

#include "data/ScoreTable.h"
#include "qt/QImageCanvas.h"
#include "dialogs/SeeThroughImage.h"

namespace corvane {

// The score list dialog: the high-score table drawn on a see-through image,
// and an OK button.
class ScoreListDialog : public QDialog {
 public:
  explicit ScoreListDialog(QWidget* parent);

  // Draws the table, the player's own entry marked at markedEntry (0 for
  // none), and shows the dialog until OK, Enter or the close box.
  void showModal(const ScoreTable& scores, int markedEntry);

  const QImage& drawing() const { return canvas_.image(); }
  QPushButton& okButton() { return *okButton_; }

 private:
  void drawTable(const ScoreTable& scores, int markedEntry);

  QImageCanvas canvas_;
  SeeThroughImage* tableImage_;
  QPushButton* okButton_;
};

}  // namespace corvane
