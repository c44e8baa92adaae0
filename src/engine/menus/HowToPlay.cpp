/*
 * Lists the key lessons by pointing at the menu entries themselves, so each lesson shows whatever
 * shortcut its entry carries; the zoom lesson points at all three zoom entries.
 */
#include "engine/menus/HowToPlay.h"

#include "engine/menus/MainMenu.h"

namespace corvane {

std::vector<KeyLesson> keyLessons(const MainMenu& menu) {
  return {
      {{&menu.newGame}, "new game"},
      {{&menu.practice}, "practise weak keys"},
      {{&menu.practiceMissedWords}, "practise missed words"},
      {{&menu.selectStage}, "start stage"},
      {{&menu.pause}, "pause"},
      {{&menu.closeGame}, "close the game"},
      {{&menu.scoreList}, "score list"},
      {{&menu.zoomItems[0], &menu.zoomItems[1], &menu.zoomItems[2]}, "zoom"},
      {{&menu.fullScreen}, "full screen"},
      {{&menu.sound}, "sound on or off"},
      {{&menu.help}, "help"},
      {{&menu.howToPlay}, "how to play"},
  };
}

}  // namespace corvane
