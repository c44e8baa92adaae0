// Whether a trained character got better since its practice began, weighed
// as its weakness is: 10 x the change of error rate plus 2 x the relative
// change of its time after the key before.
#include <gtest/gtest.h>

#include "practice/PracticeProgress.h"

namespace corvane {
namespace {

// Attempts, misses, and the time after the key before: its sum and count.
CharacterFigures figures(double attempts, double misses, double msSum = 0, double timings = 0) {
  return {attempts - misses, misses, msSum, timings};
}

TEST(PracticeProgress, ErrorsAndTimeWeighAsInTheWeakness) {
  struct Case {
    const char* what;
    CharacterFigures before;
    CharacterFigures since;
    Trend trend;
  };
  const Case cases[] = {
      {"missed one in two, now one in five: 10 x -0.3", figures(50, 25), figures(50, 10), Trend::Better},
      {"as often wrong, half as slow again: 2 x 0.5", figures(100, 10, 2000, 10), figures(100, 10, 3000, 10),
       Trend::Worse},
      {"half a miss more in a hundred: 10 x 0.005", figures(100, 10), figures(200, 21), Trend::AboutTheSame},
      {"two misses fewer in a hundred, but 10 % slower: -0.2 + 0.2",
       figures(100, 10, 2000, 10), figures(100, 8, 2200, 10), Trend::AboutTheSame},
      {"a tenth faster, as often wrong: 2 x -0.1", figures(100, 10, 3000, 10), figures(100, 10, 2700, 10),
       Trend::Better},
      {"time known on one side only is left out", figures(100, 10), figures(100, 10, 9000, 10),
       Trend::AboutTheSame},
      {"nine attempts since are too few", figures(50, 25), figures(9, 0), Trend::TooFewKeys},
      {"nothing before the practice", figures(0, 0), figures(50, 5), Trend::TooFewKeys},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trendOf({U'q', 0, c.before, c.since}), c.trend) << c.what;
  }
}

}  // namespace
}  // namespace corvane
