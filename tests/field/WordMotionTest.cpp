// Between two ticks a word is shown on the straight way from where it is to
// where the next tick puts it, never beyond that, never past the last place
// at which it is still on the field, and never pulled back.
#include "field/WordMotion.h"

#include <gtest/gtest.h>

#include "field/DropWord.h"

namespace corvane {
namespace {

TEST(HeadingOf, FollowsEachKindsMove) {
  const struct {
    std::uint8_t kind;
    Heading heading;
  } cases[] = {
      {kEmptySlot, {0, 0}},    {kGone, {0, 0}},          {kFaller, {0, 1}},      {kFastFaller, {0, 1}},
      {kRapidFaller, {0, 1}},  {kRightGlider, {1, 0}},   {kLeftGlider, {-1, 0}}, {kRightDropper, {1, 0}},
      {kLeftDropper, {-1, 0}}, {kRiser, {0, -1}},
  };
  for (const auto& c : cases) {
    const Heading heading = headingOf(c.kind);
    EXPECT_EQ(heading.dx, c.heading.dx) << int(c.kind);
    EXPECT_EQ(heading.dy, c.heading.dy) << int(c.kind);
  }
}

// Inside the field, a whole tick's way ends exactly where the tick's own
// move puts the word, and every fraction lies on the way there.
TEST(PositionBetweenTicks, RunsStraightToWhereTheNextTickPutsTheWord) {
  for (std::uint8_t kind = kEmptySlot; kind <= kRiser; ++kind) {
    DropWord word;
    word.text = "seven";
    word.kind = kind;
    word.x = 300.25;
    word.y = 200.5;
    word.speed = 3.75;
    DropWord next = word;
    moveWord(next);
    for (const double fraction : {0.0, 0.2, 0.5, 0.8, 1.0, 1.7}) {
      const FieldPoint shown = positionBetweenTicks(kind, {word.x, word.y}, word.speed, word.text.size(), fraction);
      const double along = std::min(fraction, 1.0);
      EXPECT_DOUBLE_EQ(shown.x, word.x + along * (next.x - word.x)) << int(kind) << " at " << fraction;
      EXPECT_DOUBLE_EQ(shown.y, word.y + along * (next.y - word.y)) << int(kind) << " at " << fraction;
    }
    const FieldPoint whole = positionBetweenTicks(kind, {word.x, word.y}, word.speed, word.text.size(), 1.0);
    EXPECT_EQ(whole.x, next.x) << int(kind);
    EXPECT_EQ(whole.y, next.y) << int(kind);
  }
}

TEST(PositionBetweenTicks, StopsAtTheFieldsEdgeButNeverPullsBack) {
  const struct {
    const char* what;
    std::uint8_t kind;
    FieldPoint at;
    double speed;
    double fraction;
    FieldPoint shown;
  } cases[] = {
      {"a faller short of the ground", kFaller, {40, 460}, 6, 1, {40, 466}},
      {"a faller's foot reaches the ground row", kRapidFaller, {40, 466}, 6, 0.5, {40, 468}},
      {"a faller halfway stays on its way", kFastFaller, {40, 466}, 6, 0.25, {40, 467.5}},
      {"a 5-letter glider's end reaches the right edge", kRightGlider, {750, 30}, 4, 1, {752, 30}},
      {"a right dropper already past it", kRightDropper, {760, 30}, 2, 1, {760, 30}},
      {"a left glider reaches the left edge", kLeftGlider, {1, 30}, 3, 1, {0, 30}},
      {"a left dropper already past it", kLeftDropper, {-0.5, 30}, 3, 1, {-0.5, 30}},
      {"a riser reaches 8 pixels above the top", kRiser, {5, -6}, 4, 1, {5, -8}},
      {"a riser already past it", kRiser, {5, -9}, 4, 0.5, {5, -9}},
  };
  for (const auto& c : cases) {
    const FieldPoint shown = positionBetweenTicks(c.kind, c.at, c.speed, 5, c.fraction);
    EXPECT_DOUBLE_EQ(shown.x, c.shown.x) << c.what;
    EXPECT_DOUBLE_EQ(shown.y, c.shown.y) << c.what;
  }
}

}  // namespace
}  // namespace corvane
