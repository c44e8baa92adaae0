#pragma once

namespace corvane {

// The choice of the stage selection dialog: which of its six start stages
// (1, 5, 9, 13, 17, 21) is selected. It outlives every showing of the
// dialog and is turned into the start stage by the dialog's OK.
class StageSelection {
 public:
  static constexpr int kChoices = 6;

  int selected() const { return selected_; }
  // choice 1 to 6; anything else is ignored.
  void select(int choice);
  // The start stage of the selected choice: 4k - 3.
  int startStage() const { return 4 * selected_ - 3; }

 private:
  int selected_ = 1;
};

}  // namespace corvane
