#pragma once

#include "toolkit/MenuItem.h"

namespace corvane {

// The main window's menu bar with every item under its own name, in menu
// order, with its captions, shortcuts and initial states.
struct MainMenu {
  MainMenu();

  MenuItem Bar{""};

  MenuItem File1{"&Game"};
  MenuItem NewGame1{"&New Game", shortcut::kF2};
  MenuItem ScoreList1{"Score &List", shortcut::ctrl('L')};
  MenuItem Quit1{"&Close game", shortcut::ctrl('C')};
  MenuItem Pause1{"&Pause", shortcut::kPause, shortcut::kF4};
  MenuItem Statistics1{"S&tatistics"};
  MenuItem N1{"-"};
  MenuItem Exit1{"E&xit"};

  MenuItem Settings1{"&Settings"};
  MenuItem SelectStage1{"&Select Stage", shortcut::kF3};
  MenuItem N2{"-"};
  MenuItem Words1{"&Words"};
  MenuItem Auto1{"&Auto"};
  MenuItem Random1{"&Random"};
  MenuItem Level1{"&Level"};
  MenuItem Amateur{"&Amateur"};
  MenuItem Professional{"&Professional"};
  MenuItem Meniac{"&Meniac"};
  MenuItem Qel{"&Qel"};

  // The window's own commands: the game leaves their handlers to it.
  MenuItem View1{"&View"};
  MenuItem Zoom1x{"Zoom &1x", shortcut::ctrl('1')};
  MenuItem Zoom2x{"Zoom &2x", shortcut::ctrl('2')};
  MenuItem Zoom3x{"Zoom &3x", shortcut::ctrl('3')};
  MenuItem N3{"-"};
  MenuItem FullScreen1{"&Full Screen", shortcut::kF11};

  MenuItem Help1{"&Help"};
  MenuItem KVHelp1{"&Help", shortcut::kF1};
  MenuItem About1{"&About"};
};

}  // namespace corvane
