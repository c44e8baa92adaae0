#pragma once

#include <cstdint>
#include <string>

#include "toolkit/Label.h"

namespace corvane {

// The four status texts above the field: the player's name, the score, the
// stage and how many words the stage has still to place, each in its
// colour and starting state, with the words the player reads them in.
struct StatusLabels {
  void setScore(std::uint32_t score);
  void setStage(std::uint16_t stage);
  void setPlayerName(const std::string& name);
  void setWordsLeft(int count);

  Label scoreLabel{rgb(192, 192, 192), false};
  Label stageLabel{rgb(192, 192, 192), false};
  Label playerNameLabel{rgb(238, 199, 147), true};
  Label wordsLeftLabel{rgb(192, 192, 192), true};
};

}  // namespace corvane
