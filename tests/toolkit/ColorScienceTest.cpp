// Colour conversions, CIEDE2000, the dichromacy simulations and the WCAG
// contrast ratio reproduce the published reference figures.
#include "toolkit/ColorScience.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Checks both directions of the transfer curve against the same points, each within 1e-4.
TEST(ColorScience, SrgbTransferCurveMatchesKnownPoints) {
  struct Case {
    double encoded, linear;
  };
  // 0.04045 and 0.0031308 meet where the curve's straight segment joins its power segment, since
  // 0.04045 / 12.92 = 0.0031308; 0.18 is the usual mid grey.
  const Case cases[] = {{0.0, 0.0}, {0.04045, 0.0031308}, {0.5, 0.2140}, {0.4613, 0.18}, {1.0, 1.0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(srgbToLinear(c.encoded), c.linear, 1e-4) << c.encoded;
    EXPECT_NEAR(linearToSrgb(c.linear), c.encoded, 1e-4) << c.linear;
  }
}

// Each Lab component must lie within 0.01 of the reference; the 128 grey, like white and black,
// must come out with a and b of zero.
TEST(ColorScience, LabOfReferenceColoursMatchesPublishedValues) {
  struct Case {
    Color color;
    Lab lab;
  };
  const Case cases[] = {
      {rgb(255, 255, 255), {100.00, 0.00, 0.00}}, {rgb(0, 0, 0), {0.00, 0.00, 0.00}},
      {rgb(255, 0, 0), {53.24, 80.09, 67.20}},    {rgb(0, 255, 0), {87.73, -86.18, 83.18}},
      {rgb(0, 0, 255), {32.30, 79.19, -107.86}},  {rgb(128, 128, 128), {53.59, 0.00, 0.00}},
  };
  for (const auto& c : cases) {
    const Lab lab = toLab(c.color);
    EXPECT_NEAR(lab.l, c.lab.l, 0.01) << int(c.color.r) << ',' << int(c.color.g) << ',' << int(c.color.b);
    EXPECT_NEAR(lab.a, c.lab.a, 0.01) << int(c.color.r) << ',' << int(c.color.g) << ',' << int(c.color.b);
    EXPECT_NEAR(lab.b, c.lab.b, 0.01) << int(c.color.r) << ',' << int(c.color.g) << ',' << int(c.color.b);
  }
}

TEST(ColorScience, LabConvertsBackToTheSameColour) {
  // Steps of 15 visit 0, 15, ..., 255, eighteen values per channel, so 5832 colours including both
  // ends of each channel.
  for (int r = 0; r < 256; r += 15) {
    for (int g = 0; g < 256; g += 15) {
      for (int b = 0; b < 256; b += 15) {
        const Color color = rgb(r, g, b);
        // The full way back, Lab to XYZ to linear to 8-bit, must land on the very same bytes;
        // ASSERT stops at the first colour that drifts.
        ASSERT_EQ(toColor(toLinear(toXyz(toLab(color)))), color) << r << ',' << g << ',' << b;
      }
    }
  }
}

// The 34 pairs of Sharma, Wu and Dalal (2005), Table 1, chosen to exercise
// every branch of the formula, with their published differences.
TEST(ColorScience, DeltaE2000MatchesTheSharmaWuDalalPairs) {
  struct Case {
    Lab first, second;
    double deltaE;
  };
  // Pairs 9 to 12 differ only in the second b around 0.0010: the jump from 7.1792 to 7.2195 marks
  // the hue difference of these near-opposite colours passing 180 degrees.
  const Case cases[] = {
      {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
      {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
      {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
      {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
      {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
      {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
      {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
      {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
      {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
      {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
      {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
      {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
      {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
      {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
      {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
      {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
      {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
      {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
      {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
      {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
      {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
      {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
      {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
      {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
      {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
      {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
      {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
      {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
      {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
      {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
      {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
      {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  // Counts from 1 so a failure names the pair by its place in the table.
  int pair = 0;
  for (const auto& c : cases) {
    ++pair;
    // 5e-5 is half a unit of the fourth decimal the expected values are given to.
    EXPECT_NEAR(deltaE2000(c.first, c.second), c.deltaE, 5e-5) << "pair " << pair;
    // Swapping the two colours must give the same difference.
    EXPECT_NEAR(deltaE2000(c.second, c.first), c.deltaE, 5e-5) << "pair " << pair << " swapped";
  }
}

TEST(ColorScience, DichromatsSeeNeutralsUnchanged) {
  for (const ColorVision vision : {ColorVision::Protanopia, ColorVision::Deuteranopia, ColorVision::Tritanopia}) {
    // Levels 0 and 255 test both ends, 1 the first step above black; a grey must come back
    // unchanged for every simulated deficiency.
    for (const int level : {0, 1, 40, 128, 200, 255}) {
      const Color grey = rgb(level, level, level);
      EXPECT_EQ(simulateVision(grey, vision), grey) << int(vision) << ' ' << level;
    }
  }
}

// A primary of intensity 1 comes out as the matrix column it selects, with
// negative entries clamped to 0.
TEST(ColorScience, DichromatsSeePrimariesAsThePublishedMatrixColumns) {
  struct Case {
    ColorVision vision;
    LinearRgb primary, seen;
  };
  // Protanopia's red gives 0.0 for blue, where its matrix column is clamped; Normal vision returns
  // any colour, not only a primary, as it is.
  const Case cases[] = {
      {ColorVision::Protanopia, {1, 0, 0}, {0.152286, 0.114503, 0.0}},
      {ColorVision::Protanopia, {0, 0, 1}, {0.0, 0.099216, 1.0}},
      {ColorVision::Deuteranopia, {0, 1, 0}, {0.860646, 0.672501, 0.042940}},
      {ColorVision::Deuteranopia, {1, 0, 0}, {0.367322, 0.280085, 0.0}},
      {ColorVision::Tritanopia, {0, 0, 1}, {0.0, 0.147602, 0.303900}},
      {ColorVision::Tritanopia, {0, 1, 0}, {0.0, 0.930809, 0.691367}},
      {ColorVision::Normal, {0.25, 0.5, 0.75}, {0.25, 0.5, 0.75}},
  };
  // Works on linear values, so the 1e-6 tolerance has no 8-bit rounding to absorb.
  for (const auto& c : cases) {
    const LinearRgb seen = simulateVision(c.primary, c.vision);
    EXPECT_NEAR(seen.r, c.seen.r, 1e-6) << int(c.vision);
    EXPECT_NEAR(seen.g, c.seen.g, 1e-6) << int(c.vision);
    EXPECT_NEAR(seen.b, c.seen.b, 1e-6) << int(c.vision);
  }
}

TEST(ColorScience, ContrastRatioMatchesWcagExamples) {
  struct Case {
    Color first, second;
    double ratio;
  };
  // The lighter relative luminance plus 0.05 over the darker plus 0.05: white on black gives 1.05
  // / 0.05 = 21 in either order, and equal colours give 1.
  const Case cases[] = {
      {rgb(255, 255, 255), rgb(0, 0, 0), 21.00},
      {rgb(0, 0, 0), rgb(255, 255, 255), 21.00},
      {rgb(119, 119, 119), rgb(255, 255, 255), 4.48},  // #777 on white just fails AA
      {rgb(118, 118, 118), rgb(255, 255, 255), 4.54},  // #767676, the lightest grey that passes
      {rgb(100, 50, 50), rgb(0, 96, 64), 1.34},        // the classic typed colour on the field
      {rgb(90, 90, 90), rgb(90, 90, 90), 1.00},
  };
  for (const auto& c : cases) {
    // 0.005 is half a unit of the second decimal the expected ratios are given to.
    EXPECT_NEAR(contrastRatio(c.first, c.second), c.ratio, 0.005)
        << int(c.first.r) << ',' << int(c.first.g) << ',' << int(c.first.b);
  }
}

}  // namespace
}  // namespace corvane
