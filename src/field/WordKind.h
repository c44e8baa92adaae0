#pragma once

#include <cstdint>

#include "toolkit/Color.h"

namespace corvane {

// The kind of a slot's word: what it does, how it looks, what it is worth.
enum WordKind : std::uint8_t {
  kEmptySlot = 0,
  kGone = 1,
  kFaller = 2,
  kFastFaller = 3,
  kRapidFaller = 4,
  kRightGlider = 5,
  kLeftGlider = 6,
  kRightDropper = 7,
  kLeftDropper = 8,
  kRiser = 9,
};

constexpr bool isFaller(std::uint8_t kind) { return kind >= kFaller && kind <= kRapidFaller; }
constexpr bool isLive(std::uint8_t kind) { return kind >= kFaller && kind <= kRiser; }

// The colour a live word is drawn in (kinds 2 to 9).
Color kindColor(std::uint8_t kind);

}  // namespace corvane
