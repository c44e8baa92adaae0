#include "engine/typing/LiveFigures.h"

#include <cmath>

namespace corvane {

namespace {

// Halves up: a live figure only needs to read steadily.
std::string whole(double value) { return std::to_string(static_cast<long long>(std::floor(value + 0.5))); }

}  // namespace

std::string liveFigures(const StageStatistics& gameSoFar) {
  return "Typing speed: " + whole(gameSoFar.typingSpeed()) + " WPM    Net rate: " + whole(gameSoFar.netRate()) +
         " WPM    Accuracy: " + whole(100.0 * gameSoFar.accuracy()) + " %";
}

}  // namespace corvane
