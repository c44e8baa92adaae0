/*
 * Folds word kinds into the six looks of the smooth view and gives each look its colour.
 * visualKind merges the two gliders and the two droppers, and smoothKindColor is applied to its
 * result.
 */
#include "field/SmoothPalette.h"

#include "field/WordKind.h"

namespace corvane {

std::optional<VisualKind> visualKind(std::uint8_t wordKind) {
  switch (wordKind) {
    case kFaller: return VisualKind::Faller;
    case kFastFaller: return VisualKind::FastFaller;
    case kRapidFaller: return VisualKind::RapidFaller;
    case kRightGlider:
    case kLeftGlider: return VisualKind::Glider;
    case kRightDropper:
    case kLeftDropper: return VisualKind::Dropper;
    case kRiser: return VisualKind::Riser;
    // Empty, gone and unknown kinds get no look.
    default: return std::nullopt;
  }
}

Color smoothKindColor(VisualKind kind) {
  switch (kind) {
    case VisualKind::Faller: return rgb(255, 255, 255);
    case VisualKind::FastFaller: return rgb(246, 163, 0);
    case VisualKind::RapidFaller: return rgb(242, 234, 175);
    case VisualKind::Glider: return rgb(251, 191, 196);
    case VisualKind::Dropper: return rgb(200, 255, 90);
    case VisualKind::Riser: return rgb(102, 188, 249);
  }
  // Only a value outside the enum's six members gets here, and it falls back to the faller's
  // white.
  return rgb(255, 255, 255);
}

}  // namespace corvane
