// Recent days count more than old ones: a day loses half its weight every
// two weeks.
#include <gtest/gtest.h>

#include "practice/RecentFigures.h"

namespace corvane {
namespace {

constexpr std::int64_t kToday = 20'000;

TEST(RecentFigures, EachDayIsWeighedByItsAge) {
  struct Case {
    std::int64_t day;
    double weight;
  };
  // 2^(-age / 14), worked out by hand.
  const Case cases[] = {
      {kToday, 1.0}, {kToday - 14, 0.5}, {kToday - 28, 0.25}, {kToday - 7, 0.70710678}, {kToday + 3, 1.0},
  };
  for (const Case& c : cases) {
    const auto figures = recentFigures({{c.day, U'q', 100, 40, 2000, 80}}, kToday);
    ASSERT_EQ(figures.size(), 1u);
    const CharacterFigures& q = figures.at(U'q');
    EXPECT_NEAR(q.hits, 100 * c.weight, 1e-6) << "day " << c.day;
    EXPECT_NEAR(q.misses, 40 * c.weight, 1e-6) << "day " << c.day;
    EXPECT_NEAR(q.intervalMsSum, 2000 * c.weight, 1e-5) << "day " << c.day;
    EXPECT_NEAR(q.intervalCount, 80 * c.weight, 1e-6) << "day " << c.day;
  }
}

// Today's 10 misses in 20 tries outweigh a month-old 90 hits (weight 1/4),
// so the rate is 10 / (10 + 10 + 22.5) rather than 10 / 120.
TEST(RecentFigures, DaysOfOneCharacterAddUpAndRecentOnesWeighMore) {
  const auto figures = recentFigures({{kToday, U'z', 10, 10, 1000, 10}, {kToday - 28, U'z', 90, 0, 9000, 30}, {kToday, U'a', 5, 0, 0, 0}}, kToday);
  ASSERT_EQ(figures.size(), 2u);
  const CharacterFigures& z = figures.at(U'z');
  EXPECT_NEAR(z.attempts(), 42.5, 1e-9);
  EXPECT_NEAR(z.errorRate(), 10.0 / 42.5, 1e-9);
  EXPECT_NEAR(z.meanMs(), (1000 + 2250) / 17.5, 1e-9);
  EXPECT_DOUBLE_EQ(figures.at(U'a').meanMs(), 0.0) << "no interval: unknown, not zero-divided";
}

}  // namespace
}  // namespace corvane
