/*
 * Gives the classic view's colour for each live kind. Kinds that move alike share a colour, and
 * kinds 0 and 1 get the field background.
 */
#include "field/WordKind.h"

#include "field/FieldColors.h"

namespace corvane {

Color kindColor(std::uint8_t kind) {
  switch (kind) {
    case kFaller: return rgb(255, 255, 255);
    case kFastFaller: return rgb(250, 180, 40);
    case kRapidFaller: return rgb(250, 250, 130);
    case kRightGlider:
    case kLeftGlider: return rgb(250, 170, 170);
    case kRightDropper:
    case kLeftDropper: return rgb(150, 250, 100);
    case kRiser: return rgb(60, 190, 250);
    default: return kFieldBackground;
  }
}

}  // namespace corvane
