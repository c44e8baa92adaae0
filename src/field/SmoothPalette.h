#pragma once

// The colours of the smooth view. Each of the six looks a word can have keeps
// a CIEDE2000 difference of at least 10 from every other, and from the typed
// part, for normal vision and for protanopia, deuteranopia and tritanopia;
// every one reads at 4.5 : 1 or better on the smooth field. They keep the
// classic hues (white, orange, pale yellow, pink, green, blue) so players of
// the classic view know them at once. The classic view keeps its own colours.

#include <cstdint>
#include <optional>

#include "toolkit/Color.h"

namespace corvane {

// How a word looks: the two gliders share one look, as do the two droppers.
enum class VisualKind : std::uint8_t { Faller, FastFaller, RapidFaller, Glider, Dropper, Riser };

inline constexpr VisualKind kVisualKinds[] = {VisualKind::Faller, VisualKind::FastFaller, VisualKind::RapidFaller,
                                              VisualKind::Glider, VisualKind::Dropper,    VisualKind::Riser};

// A little darker than the classic RGB(0, 96, 64): on the classic green no
// orange or blue light enough for 4.5 : 1 stays orange or blue.
inline constexpr Color kSmoothFieldBackground = rgb(0, 80, 53);

// The typed part of the target word: an aqua that no kind uses.
inline constexpr Color kSmoothTypedColor = rgb(43, 241, 254);

// The look of a live word's kind (2 to 9); nothing for an empty or gone slot.
std::optional<VisualKind> visualKind(std::uint8_t wordKind);

Color smoothKindColor(VisualKind kind);

}  // namespace corvane
