#pragma once

#include <cstdint>

namespace corvane {

// A 24-bit colour as the game names it: RGB(red, green, blue).
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  constexpr bool operator==(const Color&) const = default;
};

constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Color{r, g, b}; }

}  // namespace corvane
