/*
 * Converts colours between 8-bit sRGB, linear RGB, CIE XYZ and CIELAB, and measures colour
 * difference with CIEDE2000. It also simulates three kinds of dichromacy and computes the WCAG
 * luminance contrast ratio. toLab(Color) chains toLinear, toXyz and toLab, and the reverse path
 * runs toXyz(Lab), toLinear(Xyz) and toColor. Vision simulation works on linear RGB and clamps its
 * result to 0 to 1, so it can be encoded back to a Color.
 */
#include "toolkit/ColorScience.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace corvane {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Matrix times column vector, using LinearRgb as a plain triple whatever space it holds.
LinearRgb times(const Matrix& m, const LinearRgb& v) {
  return {m[0][0] * v.r + m[0][1] * v.g + m[0][2] * v.b, m[1][0] * v.r + m[1][1] * v.g + m[1][2] * v.b,
          m[2][0] * v.r + m[2][1] * v.g + m[2][2] * v.b};
}

// sRGB primaries with the D65 white, as tabulated by Lindbloom; the white
// point is the sum of each row, so RGB(255, 255, 255) lands on L = 100, a = b = 0.
constexpr Matrix kRgbToXyz{{{0.4124564, 0.3575761, 0.1804375},
                            {0.2126729, 0.7151522, 0.0721750},
                            {0.0193339, 0.1191920, 0.9503041}}};
// Maps XYZ back to linear RGB; colours outside the sRGB gamut come out below 0 or above 1, and
// toColor clamps them.
constexpr Matrix kXyzToRgb{{{3.2404542, -1.5371385, -0.4985314},
                            {-0.9692660, 1.8760108, 0.0415560},
                            {0.0556434, -0.2040259, 1.0572252}}};
constexpr Xyz kWhite{0.4124564 + 0.3575761 + 0.1804375, 0.2126729 + 0.7151522 + 0.0721750,
                     0.0193339 + 0.1191920 + 0.9503041};

// Each row of these three matrices sums to 1, so greys, white included, pass through unchanged.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// (6/29)^3, about 0.008856, is where the CIELAB curve switches from a cube root to a straight
// line.
constexpr double kLabEpsilon = 6.0 / 29.0;

// Below the threshold, the line t / (3 * (6/29)^2) + 4/29 meets the cube root with the same value
// and slope, so near-black colours avoid the cube root's infinite slope at 0.
double labCurve(double t) {
  return t > kLabEpsilon * kLabEpsilon * kLabEpsilon ? std::cbrt(t)
                                                     : t / (3 * kLabEpsilon * kLabEpsilon) + 4.0 / 29.0;
}

// Undoes labCurve; in f-space the switch point is 6/29 itself.
double labCurveInverse(double t) {
  return t > kLabEpsilon ? t * t * t : 3 * kLabEpsilon * kLabEpsilon * (t - 4.0 / 29.0);
}

double clampUnit(double value) { return std::clamp(value, 0.0, 1.0); }

double toRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Hue angle in degrees, 0 to 360; a neutral colour has hue 0 by convention.
double hueDegrees(double b, double a) {
  if (a == 0 && b == 0) return 0;
  const double degrees = std::atan2(b, a) * 180.0 / std::numbers::pi;
  return degrees < 0 ? degrees + 360 : degrees;
}

// Used for the 25^7 chroma weighting of CIEDE2000.
double pow7(double x) { return x * x * x * x * x * x * x; }

}  // namespace

// Takes an encoded channel from 0 to 1. Example: 128/255, about 0.502, gives ((0.502 + 0.055) /
// 1.055)^2.4, about 0.216.
double srgbToLinear(double encoded) {
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// Expects 0 to 1; toColor clamps before calling it.
double linearToSrgb(double linear) {
  return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

LinearRgb toLinear(Color color) {
  return {srgbToLinear(color.r / 255.0), srgbToLinear(color.g / 255.0), srgbToLinear(color.b / 255.0)};
}

// Clamping before encoding turns out-of-gamut values into 0 or 255 instead of letting the uint8
// cast wrap them.
Color toColor(LinearRgb linear) {
  const auto channel = [](double value) {
    return static_cast<std::uint8_t>(std::lround(linearToSrgb(clampUnit(value)) * 255));
  };
  return rgb(channel(linear.r), channel(linear.g), channel(linear.b));
}

Xyz toXyz(LinearRgb linear) {
  const LinearRgb v = times(kRgbToXyz, linear);
  return {v.r, v.g, v.b};
}

LinearRgb toLinear(Xyz xyz) { return times(kXyzToRgb, {xyz.x, xyz.y, xyz.z}); }

// Each axis is normalised by the white point, so L depends on Y alone.
Lab toLab(Xyz xyz) {
  const double fx = labCurve(xyz.x / kWhite.x);
  const double fy = labCurve(xyz.y / kWhite.y);
  const double fz = labCurve(xyz.z / kWhite.z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Xyz toXyz(Lab lab) {
  // L alone fixes fy; fx adds a/500 to it and fz subtracts b/200, reversing toLab.
  const double fy = (lab.l + 16) / 116;
  return {kWhite.x * labCurveInverse(fy + lab.a / 500), kWhite.y * labCurveInverse(fy),
          kWhite.z * labCurveInverse(fy - lab.b / 200)};
}

Lab toLab(Color color) { return toLab(toXyz(toLinear(color))); }

Lab toLab(LinearRgb linear) { return toLab(toXyz(linear)); }

double deltaE2000(const Lab& first, const Lab& second) {
  // Lift a* of greyish colours, where CIELAB exaggerates hue differences.
  const double meanChroma = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
  // At mean chroma 25, g = 0.5 * (1 - sqrt(0.5)), about 0.146. At chroma 0, g = 0.5, so a* is
  // scaled by 1.5.
  const double g = 0.5 * (1 - std::sqrt(pow7(meanChroma) / (pow7(meanChroma) + pow7(25.0))));
  const double a1 = (1 + g) * first.a;
  const double a2 = (1 + g) * second.a;
  const double c1 = std::hypot(a1, first.b);
  const double c2 = std::hypot(a2, second.b);
  const double h1 = hueDegrees(first.b, a1);
  const double h2 = hueDegrees(second.b, a2);

  const double deltaL = second.l - first.l;
  const double deltaC = c2 - c1;
  double deltaHue = 0;
  // When either chroma is zero the hue is undefined, so the hue difference stays 0.
  if (c1 * c2 != 0) {
    deltaHue = h2 - h1;
    // Takes the shorter way round: h1 = 350 and h2 = 10 give -340, then +360, so 20.
    if (deltaHue > 180) deltaHue -= 360;
    if (deltaHue < -180) deltaHue += 360;
  }
  const double deltaH = 2 * std::sqrt(c1 * c2) * std::sin(toRadians(deltaHue / 2));

  const double meanL = (first.l + second.l) / 2;
  const double meanC = (c1 + c2) / 2;
  // When one colour is neutral its hue is 0 (see hueDegrees), so the sum is just the other
  // colour's hue.
  double meanHue = h1 + h2;
  if (c1 * c2 != 0) {
    // For h1 = 350 and h2 = 10 the gap is 340, and the sum of 360 is not below 360, so the mean is
    // (360 - 360) / 2 = 0.
    if (std::abs(h1 - h2) <= 180) meanHue = (h1 + h2) / 2;
    else if (h1 + h2 < 360) meanHue = (h1 + h2 + 360) / 2;
    else meanHue = (h1 + h2 - 360) / 2;
  }

  const double t = 1 - 0.17 * std::cos(toRadians(meanHue - 30)) + 0.24 * std::cos(toRadians(2 * meanHue)) +
                   0.32 * std::cos(toRadians(3 * meanHue + 6)) - 0.20 * std::cos(toRadians(4 * meanHue - 63));
  // Peaks at 30 degrees when the mean hue is 275 and falls off with a width of 25 degrees.
  const double rotation = 30 * std::exp(-std::pow((meanHue - 275) / 25, 2));
  const double rc = 2 * std::sqrt(pow7(meanC) / (pow7(meanC) + pow7(25.0)));
  const double sl = 1 + 0.015 * (meanL - 50) * (meanL - 50) / std::sqrt(20 + (meanL - 50) * (meanL - 50));
  const double sc = 1 + 0.045 * meanC;
  const double sh = 1 + 0.015 * meanC * t;
  // Couples the chroma and hue differences around the blue hues where rotation is large.
  const double rt = -std::sin(toRadians(2 * rotation)) * rc;

  const double l = deltaL / sl;
  const double c = deltaC / sc;
  const double h = deltaH / sh;
  // The lightness, chroma and hue parametric factors are all taken as 1.
  return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

LinearRgb simulateVision(LinearRgb linear, ColorVision vision) {
  LinearRgb seen = linear;
  switch (vision) {
    case ColorVision::Normal: break;
    case ColorVision::Protanopia: seen = times(kProtanopia, linear); break;
    case ColorVision::Deuteranopia: seen = times(kDeuteranopia, linear); break;
    case ColorVision::Tritanopia: seen = times(kTritanopia, linear); break;
  }
  // The matrices can push channels outside 0 to 1, so they are clamped here.
  return {clampUnit(seen.r), clampUnit(seen.g), clampUnit(seen.b)};
}

Color simulateVision(Color color, ColorVision vision) { return toColor(simulateVision(toLinear(color), vision)); }

// These are the Y row of kRgbToXyz rounded to four places.
double relativeLuminance(Color color) {
  const LinearRgb linear = toLinear(color);
  return 0.2126 * linear.r + 0.7152 * linear.g + 0.0722 * linear.b;
}

// The +0.05 keeps black from dividing by zero. Black on white gives 1.05 / 0.05 = 21, the greatest
// ratio, and equal colours give 1; argument order does not matter.
double contrastRatio(Color first, Color second) {
  const double one = relativeLuminance(first) + 0.05;
  const double other = relativeLuminance(second) + 0.05;
  return std::max(one, other) / std::min(one, other);
}

}  // namespace corvane
