#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace corvane {

// The one stream the game's effects share: it adds the effects that sound at
// the same time (a hit during the game-over sound) sample by sample, and a
// limiter keeps their sum inside 16 bits instead of letting it wrap or clip.
// Mono 16-bit samples; the caller hands the stream out in blocks.
class Mixer {
 public:
  explicit Mixer(int sampleRate);

  // The effect sounds from the start of the next block. The samples must
  // stay alive until it has sounded.
  void start(std::span<const std::int16_t> samples);
  // Fills the block with the sum of the sounding effects, silence when none.
  void mix(std::span<std::int16_t> block);
  // No effect left to sound.
  bool isSilent() const { return voices_.empty(); }

 private:
  struct Voice {
    std::span<const std::int16_t> samples;
    std::size_t position = 0;
  };

  float sumAt(std::size_t offset) const;
  float limited(float sum);
  void advance(std::size_t count);

  float releaseStep_;  // how much the gain climbs a sample
  float gain_ = 1.0F;
  std::vector<Voice> voices_;
};

}  // namespace corvane
