// The strip and the field keep the game's 792 : 554 proportion at any window
// size, as large as the window allows, in its middle on a whole pixel, with
// room below the field for a block of a height in game pixels that grows
// with them.
#include "view/FieldLayout.h"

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
      // A block of 22 game pixels below the field scales with it: the whole
      // is 792 x 576 game pixels.
      {{792, 576}, 22, 1, {0, 0}, {0, 0, 792, 54}, {0, 54, 792, 500}, {0, 554, 792, 22}},
      {{1584, 1200}, 22, 2, {0, 24}, {0, 24, 1584, 108}, {0, 132, 1584, 1000}, {0, 1132, 1584, 44}},
      {{2000, 1152}, 22, 2, {208, 0}, {208, 0, 1584, 108}, {208, 108, 1584, 1000}, {208, 1108, 1584, 44}},
      // 1050 / 576 = 1.8229166...: 1443.75 wide, 238.125 left over each side.
      {{1920, 1050},
       22,
       1050.0 / 576,
       {238, 0},
       {238, 0, 1443.75, 98.4375},
       {238, 98.4375, 1443.75, 911.4583333333},
       {238, 1009.8958333333, 1443.75, 40.1041666667}},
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
      {{1920, 1200}, 22, 2, {168, 24}, {168, 24, 1584, 108}, {168, 132, 1584, 1000}, {168, 1132, 1584, 44}},
  };
  for (const LayoutCase& c : cases) expectLayout(zoomedLayout(static_cast<int>(c.scale), c.client, c.below), c);
}

}  // namespace
}  // namespace corvane
