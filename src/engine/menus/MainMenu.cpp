/*
 * Builds the menu bar's tree in display order and sets the starting checks and enabled states.
 */
#include "engine/menus/MainMenu.h"

namespace corvane {

MainMenu::MainMenu() {
  bar.add(gameMenu);
  gameMenu.add(newGame);
  gameMenu.add(practice);
  gameMenu.add(practiceMissedWords);
  gameMenu.add(scoreList);
  gameMenu.add(closeGame);
  gameMenu.add(pause);
  gameMenu.add(statistics);
  gameMenu.add(progress);
  gameMenu.add(replays);
  gameMenu.addSeparator();
  gameMenu.add(exit);

  bar.add(settingsMenu);
  settingsMenu.add(selectStage);
  settingsMenu.addSeparator();
  settingsMenu.add(wordsMenu);
  wordsMenu.add(autoWords);
  wordsMenu.add(randomWords);
  wordsMenu.addSeparator();
  wordsMenu.add(wordList);
  settingsMenu.add(levelMenu);
  levelMenu.add(amateur);
  levelMenu.add(professional);
  levelMenu.add(meniac);
  levelMenu.add(qel);

  bar.add(viewMenu);
  viewMenu.add(fitToWindow);
  // All three zoom entries are added, in the array's order from 1x to 3x.
  for (MenuItem& zoom : zoomItems) viewMenu.add(zoom);
  viewMenu.addSeparator();
  viewMenu.add(classicPixels);
  viewMenu.add(kindMarks);
  viewMenu.add(statusLine);
  viewMenu.add(paceAgainstBest);
  viewMenu.add(fullScreen);
  viewMenu.addSeparator();
  viewMenu.add(sound);
  sound.setChecked(true);
  kindMarks.setChecked(true);
  statusLine.setChecked(true);

  bar.add(helpMenu);
  helpMenu.add(help);
  helpMenu.add(howToPlay);
  helpMenu.add(about);

  // This runs after the tree is built, so every entry it touches is already in place.
  setPlaying(false);
}

void MainMenu::setPlaying(bool playing) {
  // Each entry's state follows playing alone, so calling this twice with the same value changes
  // nothing.
  closeGame.setEnabled(playing);
  pause.setEnabled(playing);
  scoreList.setEnabled(!playing);
  settingsMenu.setEnabled(!playing);
  newGame.setEnabled(!playing);
  practice.setEnabled(!playing);
  practiceMissedWords.setEnabled(!playing);
}

}  // namespace corvane
