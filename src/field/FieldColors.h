#pragma once

#include "toolkit/Color.h"

namespace corvane {

inline constexpr Color kFieldBackground = rgb(0, 96, 64);
inline constexpr Color kTypedColor = rgb(100, 50, 50);

// The play field: 99 character cells of 8 pixels, 500 pixels high.
inline constexpr int kFieldWidth = 792;
inline constexpr int kFieldHeight = 500;
inline constexpr int kCellWidth = 8;
inline constexpr int kWordHeight = 12;
inline constexpr int kGroundTop = 480;

}  // namespace corvane
