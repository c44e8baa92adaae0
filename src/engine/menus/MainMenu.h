#pragma once

#include <array>

#include "toolkit/MenuItem.h"

namespace corvane {

// The main window's menu bar with every item under its own name, in menu
// order, with its texts and shortcuts. The game's commands start as between
// games; the word source and level entries show the settings (SettingsMenu);
// sound, the kind marks and the status line start on.
struct MainMenu {
  static constexpr int kZooms = 3;

  MainMenu();

  // During a game Close game and Pause are open; between games New Game,
  // the practices, Score List and the Settings menu.
  void setPlaying(bool playing);
  // Zoom 1 to 3.
  MenuItem& zoomItem(int zoom) { return zoomItems[static_cast<std::size_t>(zoom - 1)]; }

  MenuItem bar{""};

  MenuItem gameMenu{"&Game"};
  MenuItem newGame{"&New Game", shortcut::kF2};
  // A new game whose words train the player's weakest characters.
  MenuItem practice{"Pr&actice", shortcut::kShift + shortcut::kF2};
  // A practice in which the words the player missed lately come back.
  MenuItem practiceMissedWords{"Practice &missed words", shortcut::kCtrl + shortcut::kF2};
  MenuItem scoreList{"Score &List", shortcut::ctrl('L')};
  MenuItem closeGame{"&Close game", shortcut::ctrl('C')};
  MenuItem pause{"&Pause", shortcut::kPause, shortcut::kF4};
  MenuItem statistics{"S&tatistics"};
  MenuItem progress{"P&rogress"};
  // The window's own command: it lists the recorded games to watch.
  MenuItem replays{"R&eplays..."};
  MenuItem exit{"E&xit"};

  MenuItem settingsMenu{"&Settings"};
  MenuItem selectStage{"&Select Stage", shortcut::kF3};
  MenuItem wordsMenu{"&Words"};
  MenuItem autoWords{"&Auto"};
  MenuItem randomWords{"&Random"};
  // The window's own command: it opens the chooser of word lists.
  MenuItem wordList{"Word &list\u2026"};
  MenuItem levelMenu{"&Level"};
  MenuItem amateur{"&Amateur"};
  MenuItem professional{"&Professional"};
  MenuItem meniac{"&Meniac"};
  MenuItem qel{"&Qel"};

  // The window's own commands: the game leaves their handlers to it.
  MenuItem viewMenu{"&View"};
  MenuItem fitToWindow{"Fit to &Window", shortcut::ctrl('0')};
  std::array<MenuItem, kZooms> zoomItems{MenuItem{"Zoom &1x", shortcut::ctrl('1')},
                                         MenuItem{"Zoom &2x", shortcut::ctrl('2')},
                                         MenuItem{"Zoom &3x", shortcut::ctrl('3')}};
  MenuItem classicPixels{"&Classic Pixels"};
  // The drawn field's own aids; no letter keys, as letters are typed into
  // words.
  MenuItem kindMarks{"&Kind marks"};
  MenuItem statusLine{"Status &line"};
  // The status line races the player's best recorded game.
  MenuItem paceAgainstBest{"&Pace against best"};
  MenuItem fullScreen{"&Full Screen", shortcut::kF11};
  // Checked while the game may sound: a letter would be typed into words.
  MenuItem sound{"&Sound", shortcut::ctrl('M')};

  MenuItem helpMenu{"&Help"};
  MenuItem help{"&Help", shortcut::kF1};
  MenuItem howToPlay{"How to &play", shortcut::kShift + shortcut::kF1};
  MenuItem about{"&About"};
};

}  // namespace corvane
