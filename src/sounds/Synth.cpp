/*
 * Renders tone lists into 16-bit samples. Each tone is summed into a floating-point mix as
 * weighted sine partials, shaped by its envelope. The mix lasts until the latest tone ends, and
 * tones may overlap. Only after every tone is added is the whole mix scaled once, so its loudest
 * sample reaches the requested peak and the tones keep their relative levels.
 */
#include "sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {
namespace {

// A tone rises over this long, and fades out over the last kRelease seconds.
constexpr double kAttack = 0.004;
constexpr double kRelease = 0.012;

struct Partial {
  double multiple;  // of the tone's pitch
  double level;
};

// The overtone table for a timbre; a value outside the enum falls back to the pure sine.
std::span<const Partial> partialsOf(Timbre timbre) {
  static constexpr Partial kPure[] = {{1, 1}};
  static constexpr Partial kSoft[] = {{1, 1}, {3, 1.0 / 9}, {5, 1.0 / 25}};
  static constexpr Partial kBright[] = {{1, 1}, {2, 0.45}, {3, 0.25}, {4, 0.1}};
  static constexpr Partial kChime[] = {{1, 1}, {2, 0.3}, {2.76, 0.18}};
  static constexpr Partial kBuzz[] = {{1, 1}, {3, 1.0 / 3}, {5, 1.0 / 5}, {7, 1.0 / 7}, {9, 1.0 / 9}};
  switch (timbre) {
    case Timbre::Pure: return kPure;
    case Timbre::Soft: return kSoft;
    case Timbre::Bright: return kBright;
    case Timbre::Chime: return kChime;
    case Timbre::Buzz: return kBuzz;
  }
  return kPure;
}

// The product of three factors: a linear rise over kAttack, a linear fall over the last kRelease
// seconds, and an exponential body. With decay 0.04, at t = 0.04 the body is e^-1, about 0.37.
double envelope(const Tone& tone, double t) {
  const double rise = std::min(1.0, t / kAttack);
  const double fall = std::clamp((tone.length - t) / kRelease, 0.0, 1.0);
  const double body = tone.decay > 0 ? std::exp(-t / tone.decay) : 1.0;
  return rise * fall * body;
}

void addTone(std::vector<double>& mix, const Tone& tone, int sampleRate) {
  // Start and length are rounded to whole samples; the loop drops any sample that would fall past
  // the mix's end.
  const auto first = static_cast<std::size_t>(std::lround(tone.start * sampleRate));
  const auto count = static_cast<std::size_t>(std::lround(tone.length * sampleRate));
  const std::span<const Partial> partials = partialsOf(tone.timbre);
  double phase = 0;  // in cycles of the fundamental, carried across the glide
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    double value = 0;
    for (const Partial& partial : partials) {
      value += partial.level * std::sin(2 * std::numbers::pi * partial.multiple * phase);
    }
    mix[first + i] += tone.level * envelope(tone, t) * value;
    // Phase grows by the instantaneous pitch, which moves geometrically from fromHz to toHz. For
    // 190 to 48 Hz over 0.2 s, at t = 0.1 it is 190 * sqrt(48 / 190), about 95.5 Hz.
    phase += tone.fromHz * std::pow(tone.toHz / tone.fromHz, t / tone.length) / sampleRate;
  }
}

}  // namespace

std::vector<std::int16_t> renderTones(std::span<const Tone> tones, int sampleRate, double peakDbfs) {
  double end = 0;
  for (const Tone& tone : tones) end = std::max(end, tone.start + tone.length);
  std::vector<double> mix(static_cast<std::size_t>(std::lround(end * sampleRate)), 0.0);
  for (const Tone& tone : tones) addTone(mix, tone, sampleRate);

  double loudest = 0;
  for (const double value : mix) loudest = std::max(loudest, std::abs(value));
  // With peakDbfs -4.5 the loudest sample becomes 32767 * 10^(-0.225), about 19520. An all-zero
  // mix gets gain 0 and stays silent instead of dividing by zero.
  const double gain = loudest > 0 ? 32767 * std::pow(10, peakDbfs / 20) / loudest : 0;
  std::vector<std::int16_t> samples;
  samples.reserve(mix.size());
  for (const double value : mix) {
    // The clamp keeps rounding at full scale from leaving the 16-bit range before the cast.
    samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(value * gain), -32768L, 32767L)));
  }
  return samples;
}

}  // namespace corvane
