// The tick clock runs from 0 at a tick to 1 when the next is due and waits
// there; it holds still while the drop timer is off and, started again,
// reaches 1 as the first new tick comes, never going back.
#include "field/TickClock.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace std::chrono_literals;

const TickClock::Time kStart{};

TickClock runningClock() {
  TickClock clock(50ms);
  clock.started(kStart);
  clock.ticked(kStart);
  return clock;
}

TEST(TickClock, RunsFromOneTickToTheNextAndWaitsForALateOne) {
  const TickClock clock = runningClock();
  const struct {
    std::chrono::milliseconds after;
    double fraction;
  } cases[] = {{0ms, 0}, {10ms, 0.2}, {25ms, 0.5}, {50ms, 1}, {80ms, 1}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(clock.fraction(kStart + c.after), c.fraction) << c.after.count();
}

TEST(TickClock, AShorterIntervalCountsFromTheNextTick) {
  TickClock clock = runningClock();
  clock.setInterval(12500us);  // a replay at four times the speed
  EXPECT_DOUBLE_EQ(clock.fraction(kStart + 25ms), 0.5);
  clock.ticked(kStart + 50ms);
  EXPECT_DOUBLE_EQ(clock.fraction(kStart + 55ms), 0.4);
  EXPECT_DOUBLE_EQ(clock.fraction(kStart + 62500us), 1);
}

TEST(TickClock, StartsAgainAtEveryTick) {
  TickClock clock = runningClock();
  clock.ticked(kStart + 53ms);
  EXPECT_DOUBLE_EQ(clock.fraction(kStart + 53ms), 0);
  EXPECT_DOUBLE_EQ(clock.fraction(kStart + 63ms), 0.2);
}

TEST(TickClock, HoldsWhileStoppedAndGoesOnToMeetTheFirstNewTick) {
  TickClock clock = runningClock();
  clock.stopped(kStart + 20ms);
  EXPECT_FALSE(clock.running());
  EXPECT_DOUBLE_EQ(clock.fraction(kStart + 20ms), 0.4);
  EXPECT_DOUBLE_EQ(clock.fraction(kStart + 5000ms), 0.4);

  clock.started(kStart + 6000ms);
  const struct {
    std::chrono::milliseconds after;
    double fraction;
  } cases[] = {{0ms, 0.4}, {25ms, 0.7}, {50ms, 1}, {90ms, 1}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(clock.fraction(kStart + 6000ms + c.after), c.fraction) << c.after.count();
  }
}

// The tick that ends a stage stops the timer first; its words show where it
// put them until the next stage starts.
TEST(TickClock, ATickThatStopsTheTimerLeavesTheWordsWhereItPutThem) {
  TickClock clock = runningClock();
  clock.stopped(kStart + 50ms);
  clock.ticked(kStart + 50ms);
  EXPECT_DOUBLE_EQ(clock.fraction(kStart + 900ms), 0);
  clock.started(kStart + 1000ms);
  EXPECT_DOUBLE_EQ(clock.fraction(kStart + 1025ms), 0.5);
}

TEST(TickClock, StandsAtZeroUntilFirstStartedAndIgnoresASecondStart) {
  TickClock clock(50ms);
  EXPECT_FALSE(clock.running());
  EXPECT_DOUBLE_EQ(clock.fraction(kStart + 30ms), 0);

  clock = runningClock();
  clock.started(kStart + 40ms);
  EXPECT_DOUBLE_EQ(clock.fraction(kStart + 40ms), 0.8);
}

}  // namespace
}  // namespace corvane
