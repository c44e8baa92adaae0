#pragma once

#include <cmath>

namespace corvane {

// The game rounds to the nearest whole number with ties going to the even
// neighbour, the default IEEE mode that std::nearbyint follows.
inline double roundHalfEven(double value) { return std::nearbyint(value); }

}  // namespace corvane
