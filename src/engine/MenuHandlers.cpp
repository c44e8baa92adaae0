/*
 * Menu handlers of TMainForm: the Auto and Random pair and the level group each keep one item
 * checked, and the dialog commands pass on to GameDialogs.
 */
#include "engine/TMainForm.h"

namespace corvane {

void TMainForm::Auto1Click() {
  menu.Random1.setChecked(false);
  menu.Auto1.setChecked(true);
  // Level is enabled only while Random words are chosen.
  menu.Level1.setEnabled(false);
}

void TMainForm::Random1Click() {
  menu.Random1.setChecked(true);
  menu.Auto1.setChecked(false);
  menu.Level1.setEnabled(true);
}

void TMainForm::checkLevel(MenuItem& level) {
  for (MenuItem* item : {&menu.Amateur, &menu.Professional, &menu.Meniac, &menu.Qel}) {
    item->setChecked(item == &level);
  }
}

void TMainForm::KVHelp1Click() {
  if (!desktop_.shellOpen("Vuriduved.adi")) desktop_.showMessage("Help file \"VurIDUved.adi\" not found!");
}

void TMainForm::ScoreList1Click() {
  refreshScores();
  if (state.Scores.ScoreCount == 0) {
    desktop_.showMessage("No score saved!");
    return;
  }
  dialogs_.showScoreList(state.Scores);
}

void TMainForm::SelectStage1Click() { dialogs_.showSelectStage(); }

void TMainForm::About1Click() { dialogs_.showAbout(); }

// The figures hold still while the player reads them.
void TMainForm::Statistics1Click() {
  // Resumes only a stage that ran before and that pause() actually paused, so a pause the player
  // set stays.
  const bool wasRunning = !paused_;
  pause();
  dialogs_.showStatistics(statistics_);
  if (wasRunning && paused_) resume();
}

void TMainForm::Exit1Click() { dialogs_.closeMainWindow(); }

}  // namespace corvane
