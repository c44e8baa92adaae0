#pragma once

// Colour arithmetic for choosing and checking palettes: sRGB to CIELAB under
// the D65 white, the CIEDE2000 colour difference, how a colour looks to a
// player with one of the three dichromacies, and the WCAG contrast ratio of
// text on its background.

#include "toolkit/Color.h"

namespace corvane {

// Light intensities of the three sRGB primaries, 0 to 1.
struct LinearRgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

// CIE 1931 tristimulus values, scaled so that white has Y = 1.
struct Xyz {
  double x = 0;
  double y = 0;
  double z = 0;
};

// CIELAB relative to the D65 white: L from 0 (black) to 100 (white).
struct Lab {
  double l = 0;
  double a = 0;
  double b = 0;
};

enum class ColorVision { Normal, Protanopia, Deuteranopia, Tritanopia };

// One sRGB channel, 0 to 1, to its light intensity and back.
double srgbToLinear(double encoded);
double linearToSrgb(double linear);

LinearRgb toLinear(Color color);
// Clamped into the sRGB gamut and rounded to 8 bits a channel.
Color toColor(LinearRgb linear);
Xyz toXyz(LinearRgb linear);
LinearRgb toLinear(Xyz xyz);
Lab toLab(Xyz xyz);
Xyz toXyz(Lab lab);
Lab toLab(Color color);
Lab toLab(LinearRgb linear);

// CIEDE2000 with the reference weights kL = kC = kH = 1; about 1 is the
// smallest difference most people notice side by side.
double deltaE2000(const Lab& first, const Lab& second);

// How a colour looks to a dichromat (Machado, Oliveira and Fernandes 2009,
// severity 1), clamped into the sRGB gamut; Normal returns it unchanged.
LinearRgb simulateVision(LinearRgb linear, ColorVision vision);
Color simulateVision(Color color, ColorVision vision);

// WCAG 2 relative luminance (0 black, 1 white) and contrast ratio, from 1:1
// to 21:1 whichever colour is the lighter.
double relativeLuminance(Color color);
double contrastRatio(Color first, Color second);

}  // namespace corvane
