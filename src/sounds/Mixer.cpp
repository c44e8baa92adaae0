#include "sounds/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane {
namespace {

constexpr float kHighest = std::numeric_limits<std::int16_t>::max();
constexpr float kLowest = std::numeric_limits<std::int16_t>::min();
// How long the limiter takes to bring the level back up from silence to
// full: fast enough not to dull the next effect, slow enough not to be
// heard as a wobble.
constexpr float kReleaseSeconds = 0.05F;

}  // namespace

Mixer::Mixer(int sampleRate) : releaseStep_(1.0F / (kReleaseSeconds * static_cast<float>(sampleRate))) {}

void Mixer::start(std::span<const std::int16_t> samples) {
  if (!samples.empty()) voices_.push_back({samples, 0});
}

void Mixer::mix(std::span<std::int16_t> block) {
  for (std::size_t offset = 0; offset < block.size(); ++offset)
    block[offset] = static_cast<std::int16_t>(std::lround(limited(sumAt(offset))));
  advance(block.size());
}

float Mixer::sumAt(std::size_t offset) const {
  float sum = 0;
  for (const Voice& voice : voices_) {
    const std::size_t at = voice.position + offset;
    if (at < voice.samples.size()) sum += voice.samples[at];
  }
  return sum;
}

// The gain drops at once to what keeps this sample inside the ceiling and
// climbs back to 1 evenly, so a loud sum is turned down, never cut off.
float Mixer::limited(float sum) {
  gain_ = std::min(1.0F, gain_ + releaseStep_);
  const float ceiling = sum < 0 ? kLowest : kHighest;
  if (sum * gain_ / ceiling > 1.0F) gain_ = ceiling / sum;
  return sum * gain_;
}

void Mixer::advance(std::size_t count) {
  for (Voice& voice : voices_) voice.position += count;
  std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.samples.size(); });
}

}  // namespace corvane
