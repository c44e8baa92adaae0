#pragma once

#include <string>

#include "engine/typing/TypingStatistics.h"

namespace corvane {

// The status line under the field during play: the game's typing speed, net
// rate and accuracy so far, in whole numbers, as
// "Typing speed: 62 WPM    Net rate: 18 WPM    Accuracy: 94 %".
std::string liveFigures(const StageStatistics& gameSoFar);

}  // namespace corvane
