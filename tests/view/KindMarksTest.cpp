// Every kind of word has a mark of its own shape, so the kinds are told apart
// without their colours; the mark stays in the character cell before the
// word, and gone words have none.
#include <gtest/gtest.h>

#include <QImage>

#include "field/WordKind.h"
#include "view/KindMarks.h"

namespace corvane {
namespace {

constexpr int kScale = 8;

// The mark of a word at (8, 0), drawn white on black at eight screen pixels
// a field unit, over a 16 × 12 area: the cell before the word and the first
// cell of the word.
QImage markOf(std::uint8_t kind) {
  QImage image(16 * kScale, 12 * kScale, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.scale(kScale, kScale);
  paintKindMark(painter, kind, QPointF(8, 0), Qt::white);
  return image;
}

bool lit(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) > 127; }

TEST(KindMarks, EveryKindHasAShapeOfItsOwn) {
  const std::uint8_t kinds[] = {kFaller,      kFastFaller,   kRapidFaller,  kRightGlider,
                                kLeftGlider,  kRightDropper, kLeftDropper, kRiser};
  for (const std::uint8_t one : kinds) {
    for (const std::uint8_t other : kinds) {
      if (one >= other) continue;
      const QImage first = markOf(one);
      const QImage second = markOf(other);
      int differing = 0;
      int inEither = 0;
      for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
          differing += lit(first, x, y) != lit(second, x, y);
          inEither += lit(first, x, y) || lit(second, x, y);
        }
      }
      // A quarter of the ink differs at least: more than a shade of size.
      EXPECT_GT(differing * 4, inEither) << int(one) << " and " << int(other);
    }
  }
}

TEST(KindMarks, StayInTheCellBeforeTheWord) {
  for (std::uint8_t kind = kFaller; kind <= kRiser; ++kind) {
    const QImage mark = markOf(kind);
    int inside = 0;
    for (int y = 0; y < mark.height(); ++y) {
      for (int x = 0; x < mark.width(); ++x) {
        if (!lit(mark, x, y)) continue;
        EXPECT_LT(x, 8 * kScale) << "kind " << int(kind) << " reaches into the word";
        ++inside;
      }
    }
    EXPECT_GT(inside, 4 * kScale * kScale) << "kind " << int(kind) << " shows a mark";
  }
}

TEST(KindMarks, EmptyAndGoneSlotsHaveNone) {
  for (const std::uint8_t kind : {kEmptySlot, kGone}) {
    const QImage mark = markOf(kind);
    for (int y = 0; y < mark.height(); ++y) {
      for (int x = 0; x < mark.width(); ++x) ASSERT_FALSE(lit(mark, x, y)) << int(kind);
    }
  }
}

}  // namespace
}  // namespace corvane
