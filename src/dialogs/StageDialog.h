#pragma once

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "engine/menus/StageSelection.h"

namespace corvane {

// The stage selection dialog: six start stages in one group and OK. The
// selection belongs to the game and outlives the dialog's showings; OK
// makes it the start stage, the close box leaves the start stage alone.
class StageDialog : public QDialog {
 public:
  StageDialog(StageSelection& selection, std::function<void()> startStageChosen, QWidget* parent);

  // Shows the current selection and waits until OK, Enter or the close box.
  void showModal();

  QRadioButton& stageButton(int choice) { return *stageButtons_[static_cast<std::size_t>(choice - 1)]; }
  QPushButton& okButton() { return *okButton_; }

 private:
  void acceptStage();

  StageSelection& selection_;
  std::function<void()> startStageChosen_;
  QPushButton* okButton_;
  std::array<QRadioButton*, StageSelection::kChoices> stageButtons_{};
};

}  // namespace corvane
