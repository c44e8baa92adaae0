// The smooth view's palette keeps every two word looks, and the typed part,
// apart for normal vision and under each of the three dichromacies, reads at
// 4.5 : 1 on the smooth field, and keeps each kind recognisable from the
// classic colours.
#include "field/SmoothPalette.h"

#include <gtest/gtest.h>

#include <iterator>

#include "field/WordKind.h"
#include "toolkit/ColorScience.h"

namespace corvane {
namespace {

// Below 10 two colours are easy to mistake for one another at a glance.
constexpr double kDistinct = 10.0;
// The typed part must stand out from the rest of its word under normal
// vision by twice as much.
constexpr double kClearlyDistinct = 20.0;
// WCAG AA for text of normal size.
constexpr double kReadable = 4.5;

const ColorVision kVisions[] = {ColorVision::Normal, ColorVision::Protanopia, ColorVision::Deuteranopia,
                                ColorVision::Tritanopia};

const char* nameOf(VisualKind kind) {
  const char* const names[] = {"faller", "fast faller", "rapid faller", "glider", "dropper", "riser"};
  return names[static_cast<int>(kind)];
}

const char* nameOf(ColorVision vision) {
  const char* const names[] = {"normal vision", "protanopia", "deuteranopia", "tritanopia"};
  return names[static_cast<int>(vision)];
}

double seenDifference(Color first, Color second, ColorVision vision) {
  return deltaE2000(toLab(simulateVision(toLinear(first), vision)), toLab(simulateVision(toLinear(second), vision)));
}

TEST(SmoothPalette, EveryTwoKindsStayApartForEveryVision) {
  for (const ColorVision vision : kVisions) {
    for (auto one = std::begin(kVisualKinds); one != std::end(kVisualKinds); ++one) {
      for (auto other = std::next(one); other != std::end(kVisualKinds); ++other) {
        EXPECT_GE(seenDifference(smoothKindColor(*one), smoothKindColor(*other), vision), kDistinct)
            << nameOf(vision) << ": " << nameOf(*one) << " and " << nameOf(*other);
      }
    }
  }
}

TEST(SmoothPalette, TypedPartStandsOutFromEveryKind) {
  for (const VisualKind kind : kVisualKinds) {
    EXPECT_GE(seenDifference(kSmoothTypedColor, smoothKindColor(kind), ColorVision::Normal), kClearlyDistinct)
        << nameOf(kind);
    for (const ColorVision vision : kVisions) {
      EXPECT_GE(seenDifference(kSmoothTypedColor, smoothKindColor(kind), vision), kDistinct)
          << nameOf(vision) << ": " << nameOf(kind);
    }
  }
}

TEST(SmoothPalette, EveryColourReadsOnTheField) {
  for (const VisualKind kind : kVisualKinds) {
    EXPECT_GE(contrastRatio(smoothKindColor(kind), kSmoothFieldBackground), kReadable) << nameOf(kind);
  }
  EXPECT_GE(contrastRatio(kSmoothTypedColor, kSmoothFieldBackground), kReadable);
}

// A player of the classic view matches each smooth colour to the classic
// colour of the same kind before any other.
TEST(SmoothPalette, EachKindIsNearestToItsClassicColour) {
  struct Case {
    VisualKind kind;
    std::uint8_t wordKind;
  };
  const Case cases[] = {{VisualKind::Faller, kFaller},           {VisualKind::FastFaller, kFastFaller},
                        {VisualKind::RapidFaller, kRapidFaller}, {VisualKind::Glider, kRightGlider},
                        {VisualKind::Dropper, kRightDropper},    {VisualKind::Riser, kRiser}};
  for (const auto& c : cases) {
    const Lab smooth = toLab(smoothKindColor(c.kind));
    const double own = deltaE2000(smooth, toLab(kindColor(c.wordKind)));
    for (const auto& other : cases) {
      if (other.wordKind == c.wordKind) continue;
      EXPECT_LT(own, deltaE2000(smooth, toLab(kindColor(other.wordKind))))
          << nameOf(c.kind) << " looks more like the classic " << nameOf(other.kind);
    }
  }
}

TEST(SmoothPalette, WordKindsMapToTheirLook) {
  struct Case {
    std::uint8_t wordKind;
    std::optional<VisualKind> look;
  };
  const Case cases[] = {
      {kEmptySlot, std::nullopt},
      {kGone, std::nullopt},
      {kFaller, VisualKind::Faller},
      {kFastFaller, VisualKind::FastFaller},
      {kRapidFaller, VisualKind::RapidFaller},
      {kRightGlider, VisualKind::Glider},
      {kLeftGlider, VisualKind::Glider},
      {kRightDropper, VisualKind::Dropper},
      {kLeftDropper, VisualKind::Dropper},
      {kRiser, VisualKind::Riser},
  };
  for (const auto& c : cases) EXPECT_EQ(visualKind(c.wordKind), c.look) << int(c.wordKind);
}

}  // namespace
}  // namespace corvane
