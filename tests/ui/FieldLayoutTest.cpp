// The strip and the field keep the game's 792 : 554 proportion at any window
// size, as large as the window allows, in its middle on a whole pixel, with
// room below the field for a block of its own height.
#include "ui/FieldLayout.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct LayoutCase {
  QSizeF client;
  double below;
  double scale;
  QSizeF letterbox;
  QRectF strip;
  QRectF field;
  QRectF belowBlock;
};

void expectLayout(const FieldLayout& layout, const LayoutCase& c) {
  const QString client = QStringLiteral("%1 x %2").arg(c.client.width()).arg(c.client.height());
  EXPECT_NEAR(layout.scale, c.scale, 1e-5) << client.toStdString();
  EXPECT_EQ(layout.letterbox, c.letterbox) << client.toStdString();
  EXPECT_EQ(layout.strip, c.strip) << client.toStdString();
  EXPECT_EQ(layout.field, c.field) << client.toStdString();
  EXPECT_EQ(layout.below, c.belowBlock) << client.toStdString();
}

TEST(FittedLayout, FillsTheWindowAcrossOrDownAndCentresTheRest) {
  const LayoutCase cases[] = {
      // The classic window.
      {{792, 554}, 0, 1, {0, 0}, {0, 0, 792, 54}, {0, 54, 792, 500}, {0, 554, 792, 0}},
      // Wider than the field: the window colour left and right.
      {{1980, 1108}, 0, 2, {198, 0}, {198, 0, 1584, 108}, {198, 108, 1584, 1000}, {198, 1108, 1584, 0}},
      // Taller: above and below, the corner rounded down to a whole pixel.
      {{1188, 1500}, 0, 1.5, {0, 334}, {0, 334, 1188, 81}, {0, 415, 1188, 750}, {0, 1165, 1188, 0}},
      {{1980, 1385}, 0, 2.5, {0, 0}, {0, 0, 1980, 135}, {0, 135, 1980, 1250}, {0, 1385, 1980, 0}},
      {{396, 277}, 0, 0.5, {0, 0}, {0, 0, 396, 27}, {0, 27, 396, 250}, {0, 277, 396, 0}},
      // A block below the field keeps its own height at every scale.
      {{792, 574}, 20, 1, {0, 0}, {0, 0, 792, 54}, {0, 54, 792, 500}, {0, 554, 792, 20}},
      {{1584, 1200}, 20, 2, {0, 36}, {0, 36, 1584, 108}, {0, 144, 1584, 1000}, {0, 1144, 1584, 20}},
      {{2000, 1128}, 20, 2, {208, 0}, {208, 0, 1584, 108}, {208, 108, 1584, 1000}, {208, 1108, 1584, 20}},
  };
  for (const LayoutCase& c : cases) expectLayout(fittedLayout(c.client, c.below), c);
}

// A maximised window on a 1920 x 1080 screen, under a title bar and a menu
// bar: the height decides, at 1030 / 554.
TEST(FittedLayout, TakesAFractionalScaleWhereTheWindowAsksForIt) {
  const FieldLayout layout = fittedLayout({1920, 1030}, 0);
  EXPECT_NEAR(layout.scale, 1.859206, 1e-6);
  EXPECT_EQ(layout.letterbox, QSizeF(223, 0));
  EXPECT_NEAR(layout.field.top(), 100.397, 1e-3);
  EXPECT_NEAR(layout.field.width(), 1472.491, 1e-3);
  EXPECT_NEAR(layout.field.bottom(), 1030, 1e-9);
}

TEST(ZoomedLayout, CentresTheWholeNumberZoomOrKeepsItsCornerInSight) {
  const LayoutCase cases[] = {
      {{792, 554}, 0, 1, {0, 0}, {0, 0, 792, 54}, {0, 54, 792, 500}, {0, 554, 792, 0}},
      {{3840, 2160}, 0, 3, {732, 249}, {732, 249, 2376, 162}, {732, 411, 2376, 1500}, {732, 1911, 2376, 0}},
      {{1000, 800}, 0, 2, {0, 0}, {0, 0, 1584, 108}, {0, 108, 1584, 1000}, {0, 1108, 1584, 0}},
  };
  for (const LayoutCase& c : cases) expectLayout(zoomedLayout(static_cast<int>(c.scale), c.client, c.below), c);
}

}  // namespace
}  // namespace corvane
