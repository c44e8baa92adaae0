/*
 * Builds the menu bar by adding each item to its parent, the "-" items included, in the order the
 * calls run.
 */
#include "engine/MainMenu.h"

namespace corvane {

MainMenu::MainMenu() {
  Bar.add(File1);
  File1.add(NewGame1);
  File1.add(ScoreList1);
  File1.add(Quit1);
  File1.add(Pause1);
  File1.add(Statistics1);
  File1.add(N1);
  File1.add(Exit1);

  Bar.add(Settings1);
  Settings1.add(SelectStage1);
  Settings1.add(N2);
  Settings1.add(Words1);
  Words1.add(Auto1);
  Words1.add(Random1);
  Settings1.add(Level1);
  Level1.add(Amateur);
  Level1.add(Professional);
  Level1.add(Meniac);
  Level1.add(Qel);

  Bar.add(View1);
  View1.add(Zoom1x);
  View1.add(Zoom2x);
  View1.add(Zoom3x);
  View1.add(N3);
  View1.add(FullScreen1);

  Bar.add(Help1);
  Help1.add(KVHelp1);
  Help1.add(About1);

  // Level starts disabled because Auto is checked, as Auto1Click leaves it; Close game and Pause
  // also start disabled.
  Quit1.setEnabled(false);
  Pause1.setEnabled(false);
  Auto1.setChecked(true);
  Level1.setEnabled(false);
  Professional.setChecked(true);
}

}  // namespace corvane
