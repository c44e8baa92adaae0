// The mixer hands an effect on sample for sample, adds effects that overlap
// from the block each one starts in, and keeps a sum too loud for 16 bits
// inside them, turned down rather than wrapped or clipped, for no longer
// than the loud moment and the limiter's 50-ms recovery.
#include "sounds/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace corvane {
namespace {

constexpr int kRate = 1000;  // a 50-ms recovery is 50 samples

std::vector<std::int16_t> mixed(Mixer& mixer, std::size_t count) {
  std::vector<std::int16_t> block(count, 99);
  mixer.mix(block);
  return block;
}

TEST(Mixer, HandsOnOneEffectUnchangedThenSilence) {
  Mixer mixer(kRate);
  EXPECT_TRUE(mixer.isSilent());
  EXPECT_EQ(mixed(mixer, 3), std::vector<std::int16_t>(3, 0));
  const std::vector<std::int16_t> effect = {1, -2, 32767, -32768, 5};
  mixer.start(effect);
  EXPECT_FALSE(mixer.isSilent());
  EXPECT_EQ(mixed(mixer, 3), (std::vector<std::int16_t>{1, -2, 32767}));
  EXPECT_EQ(mixed(mixer, 4), (std::vector<std::int16_t>{-32768, 5, 0, 0}));
  EXPECT_TRUE(mixer.isSilent());
}

// The second effect, and the first once more, start two samples into the
// first: the same effect may overlap itself.
TEST(Mixer, AddsEffectsThatOverlap) {
  Mixer mixer(kRate);
  const std::vector<std::int16_t> first = {100, 200, 300, 400};
  const std::vector<std::int16_t> second = {-10, 20, -30};
  mixer.start(first);
  EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{100, 200}));
  mixer.start(second);
  mixer.start(first);
  // 300 - 10 + 100, 400 + 20 + 200, -30 + 300, 400.
  EXPECT_EQ(mixed(mixer, 4), (std::vector<std::int16_t>{390, 620, 270, 400}));
  EXPECT_TRUE(mixer.isSilent());
  EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));
  EXPECT_TRUE(mixer.isSilent());
}

// Two full-scale effects in phase would sum to twice full scale: each
// sample keeps its sign and stays inside 16 bits, the loud part is at full
// scale, and 50 ms after it a quiet effect comes out at its own level.
TEST(Mixer, TurnsDownASumTooLoudAndRecovers) {
  Mixer mixer(kRate);
  std::vector<std::int16_t> loud(20);
  for (std::size_t i = 0; i < loud.size(); ++i) loud[i] = i % 2 == 0 ? 30000 : -30000;
  mixer.start(loud);
  mixer.start(loud);
  const std::vector<std::int16_t> limited = mixed(mixer, loud.size());
  for (std::size_t i = 0; i < loud.size(); ++i) {
    EXPECT_EQ(limited[i] > 0, loud[i] > 0) << "sample " << i;
    EXPECT_GE(std::abs(limited[i]), 32000) << "sample " << i;
  }
  mixed(mixer, 50);
  const std::vector<std::int16_t> quiet = {1000, -1000, 1000};
  mixer.start(quiet);
  EXPECT_EQ(mixed(mixer, 3), quiet);
}

TEST(Mixer, RecoversGraduallyNotAtOnce) {
  Mixer mixer(kRate);
  const std::vector<std::int16_t> loud(4, 32767);
  mixer.start(loud);
  mixer.start(loud);  // twice full scale: the gain drops to a half
  mixed(mixer, loud.size());
  const std::vector<std::int16_t> quiet(10, 10000);
  mixer.start(quiet);
  const std::vector<std::int16_t> recovering = mixed(mixer, quiet.size());
  // A half climbs to 1 in 25 samples, a fiftieth a sample.
  EXPECT_NEAR(recovering.front(), 10000 * (0.5 + 0.02), 2);
  EXPECT_NEAR(recovering.back(), 10000 * (0.5 + 0.2), 2);
  EXPECT_TRUE(std::is_sorted(recovering.begin(), recovering.end()));
}

}  // namespace
}  // namespace corvane
