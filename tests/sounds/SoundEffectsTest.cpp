// Every sound effect is short, starts and ends in silence, peaks between -6
// and -3 dBFS without clipping, and moves in pitch the way it is meant to:
// the hit high and rising, the mistype low, the lost cell and game over
// falling, the rebuilt cell and cleared stage rising.
#include "sounds/SoundEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

namespace corvane {
namespace {

enum class Pitch { Rising, Falling, Either };

struct Case {
  SoundEffect effect;
  double shortestSeconds, longestSeconds;
  double lowestHz, highestHz;  // where its average pitch lies
  Pitch pitch;                 // from its first third to its last
};

const Case kCases[] = {
    {SoundEffect::Hit, 0.05, 0.25, 1000, 2500, Pitch::Rising},
    {SoundEffect::Mistype, 0.05, 0.25, 50, 200, Pitch::Either},
    {SoundEffect::CellLost, 0.05, 0.25, 40, 250, Pitch::Falling},
    {SoundEffect::CellRebuilt, 0.05, 0.25, 600, 1300, Pitch::Rising},
    {SoundEffect::StageCleared, 0.4, 1.2, 400, 1200, Pitch::Rising},
    {SoundEffect::GameOver, 0.6, 1.2, 150, 400, Pitch::Falling},
};

int peakOf(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(int(sample)));
  return peak;
}

// Half the sign changes a second: the pitch of a tone whose overtones are
// weaker than its fundamental.
double zeroCrossingHz(std::span<const std::int16_t> samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return crossings / 2.0 / (double(samples.size()) / kSoundSampleRate);
}

std::string nameOf(SoundEffect effect) { return soundFileName(effect); }

TEST(SoundEffects, LengthStaysWithinBounds) {
  for (const Case& c : kCases) {
    const double seconds = double(renderEffect(c.effect).size()) / kSoundSampleRate;
    EXPECT_GE(seconds, c.shortestSeconds) << nameOf(c.effect);
    EXPECT_LE(seconds, c.longestSeconds) << nameOf(c.effect);
  }
}

TEST(SoundEffects, PeakIsLoudWithoutClipping) {
  for (const Case& c : kCases) {
    const double peakDbfs = 20 * std::log10(peakOf(renderEffect(c.effect)) / 32768.0);
    EXPECT_GE(peakDbfs, -6.0) << nameOf(c.effect);
    EXPECT_LE(peakDbfs, -3.0) << nameOf(c.effect);
  }
}

// A sound that starts or stops at full swing clicks; the first and last
// millisecond stay under a third of the peak and the very ends near zero.
TEST(SoundEffects, FadesInAndOut) {
  const std::size_t millisecond = kSoundSampleRate / 1000;
  for (const Case& c : kCases) {
    const std::vector<std::int16_t> samples = renderEffect(c.effect);
    const std::span<const std::int16_t> all(samples);
    const int quiet = peakOf(all) / 3;
    EXPECT_LT(peakOf(all.first(millisecond)), quiet) << nameOf(c.effect);
    EXPECT_LT(peakOf(all.last(millisecond)), quiet) << nameOf(c.effect);
    EXPECT_LE(std::abs(int(samples.front())), 327) << nameOf(c.effect);
    EXPECT_LE(std::abs(int(samples.back())), 327) << nameOf(c.effect);
  }
}

TEST(SoundEffects, PitchMovesAsDesigned) {
  for (const Case& c : kCases) {
    const std::vector<std::int16_t> samples = renderEffect(c.effect);
    const std::span<const std::int16_t> all(samples);
    const double average = zeroCrossingHz(all);
    EXPECT_GE(average, c.lowestHz) << nameOf(c.effect);
    EXPECT_LE(average, c.highestHz) << nameOf(c.effect);
    const double start = zeroCrossingHz(all.first(samples.size() / 3));
    const double end = zeroCrossingHz(all.last(samples.size() / 3));
    if (c.pitch == Pitch::Rising) {
      EXPECT_GT(end, start * 1.1) << nameOf(c.effect);
    } else if (c.pitch == Pitch::Falling) {
      EXPECT_LT(end, start / 1.1) << nameOf(c.effect);
    }
  }
}

}  // namespace
}  // namespace corvane
