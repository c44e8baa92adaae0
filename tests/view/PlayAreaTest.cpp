// The client area puts the strip's labels, the field and the status line
// where the layout says, scaled alike; the classic view shows exactly
// today's picture, every game pixel an exact square at a whole-number zoom on
// the window colour, with no status line.
#include "view/PlayArea.h"

#include <gtest/gtest.h>

#include <QImage>
#include <array>

#include "field/FieldColors.h"
#include "qt/Fonts.h"
#include "qt/QImageCanvas.h"
#include "qt/SlotLabel.h"

namespace corvane {
namespace {

class EmptyField : public FieldModel {
 public:
  bool gameRunning() const override { return true; }
  int wordCount() const override { return 0; }
  FieldWord word(int) const override { return {}; }
  int target() const override { return -1; }
  int typedCount() const override { return 0; }
  std::uint8_t groundLevel(int) const override { return 0; }
};

// The classic picture as the game draws it: a couple of words and the
// ground on the background.
class Area : public ::testing::Test {
 protected:
  Area() {
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.setBrushColor(kFieldBackground);
    canvas.setPenColor(kFieldBackground);
    canvas.drawRectangle(0, 0, kFieldWidth, kFieldHeight);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.setFontColor(rgb(255, 255, 0));
    canvas.drawText(101, 37, "crisp");
    canvas.drawText(517, 250, "zoomé");
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.setBrushColor(rgb(40, 200, 40));
    canvas.drawRectangle(8, 480, 16, 510);
    // A hidden widget hears of its new size only when shown.
    area.show();
  }

  // Today's client area at a zoom, by hand: the window colour, and below
  // the 54-pixel strip every field pixel repeated zoom times across and down.
  QImage todaysPicture(int zoom) const {
    QImage picture(QSize(792, 554) * zoom, QImage::Format_RGB32);
    picture.fill(qRgb(0, 96, 64));
    const QImage& field = canvas.image();
    for (int y = 0; y < 500 * zoom; ++y) {
      for (int x = 0; x < 792 * zoom; ++x) picture.setPixel(x, 54 * zoom + y, field.pixel(x / zoom, y / zoom));
    }
    return picture;
  }

  static QImage grab(QWidget& widget, const QRect& part) {
    return widget.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
  }

  QImageCanvas canvas{kFieldWidth, kFieldHeight, QImageCanvas::TextLayout::Grid};
  EmptyField model;
  PlayArea area{canvas.image(), model, nullptr};
};

TEST_F(Area, ClassicPixelsAtAWholeNumberZoomShowTodaysPicture) {
  area.setClassic(true);
  for (const int zoom : {1, 2, 3}) {
    area.setZoom(zoom);
    area.resize(area.sizeAtZoom(zoom));
    EXPECT_EQ(area.sizeAtZoom(zoom), QSize(792, 554) * zoom);
    EXPECT_EQ(grab(area, area.rect()), todaysPicture(zoom)) << zoom;
  }
}

// Fitting a larger area, the classic picture takes the largest whole zoom
// that fits and stands in the middle.
TEST_F(Area, ClassicPixelsFittingTheAreaKeepWholeGamePixels) {
  area.setClassic(true);
  area.resize(1980, 1300);
  EXPECT_EQ(area.wholeZoom(), 2);
  EXPECT_EQ(area.classicView().geometry(), QRect(198, 96 + 108, 1584, 1000));
  EXPECT_EQ(grab(area, QRect(198, 96, 1584, 1108)), todaysPicture(2));
  EXPECT_EQ(grab(area, QRect(0, 0, 198, 1300)).pixel(10, 10), qRgb(0, 96, 64));
}

TEST_F(Area, TheSmoothFieldFillsTheFieldsPlaceAtTheFittedScale) {
  area.resize(1980, 1108);
  EXPECT_FALSE(area.classicView().isVisibleTo(&area));
  EXPECT_EQ(area.smoothView().geometry(), QRect(198, 108, 1584, 1000));
  EXPECT_EQ(area.smoothView().scale(), 2);
  area.resize(1188, 1500);
  EXPECT_EQ(area.smoothView().geometry(), QRect(0, 415, 1188, 750));
  EXPECT_EQ(area.smoothView().scale(), 1.5);
}

TEST_F(Area, TheStripsLabelsScaleWithTheField) {
  const QPoint places[] = {{460, 16}, {640, 16}};
  const QFont font = desktopFont(QStringLiteral("MS Sans Serif"), 16);
  std::array<SlotLabel*, 2> labels{new SlotLabel(places[0], 180, font, &area), new SlotLabel(places[1], 152, font, &area)};
  labels[0]->showText("Score: 0");
  labels[1]->showText("Left: 3");
  for (SlotLabel* label : labels) area.addStripLabel(*label);
  const struct {
    QSize area;
    bool classic;
    std::optional<int> zoom;
    QPoint corner;
    double scale;
  } cases[] = {
      {{792, 554}, false, std::nullopt, {0, 0}, 1},   {{1980, 1108}, false, std::nullopt, {198, 0}, 2},
      {{1188, 1500}, false, std::nullopt, {0, 334}, 1.5}, {{1980, 1300}, true, std::nullopt, {198, 96}, 2},
      {{2376, 1662}, true, 3, {0, 0}, 3},             {{2376, 1662}, false, 2, {396, 277}, 2},
  };
  for (const auto& c : cases) {
    area.setClassic(c.classic);
    area.setZoom(c.zoom);
    area.resize(c.area);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(labels[i]->pos(), c.corner + (QPointF(places[i]) * c.scale).toPoint()) << c.area.width() << " " << i;
      EXPECT_EQ(labels[i]->font().pixelSize(), qRound(16 * c.scale)) << c.area.width();
    }
  }
}

// The line is 22 game pixels high under the field, its text 2 below the
// field and 40 from its left edge, as the player's name in the strip.
TEST_F(Area, TheStatusLineLiesUnderTheDrawnFieldAndScalesWithIt) {
  area.setStatusLineShown(true);
  area.showStatusText("Typing speed: 62 WPM    Net rate: 18 WPM    Accuracy: 94 %");
  const QLabel& line = area.statusLine();
  const struct {
    QSize area;
    std::optional<int> zoom;
    QRect field;
    QRectF below;
    QPoint text;
    int textSize;
  } cases[] = {
      {{792, 576}, std::nullopt, {0, 54, 792, 500}, {0, 554, 792, 22}, {40, 556}, 16},
      // 2 across the middle of 1980; 1.5 with 864 of 1500 high in the middle.
      {{1980, 1152}, std::nullopt, {198, 108, 1584, 1000}, {198, 1108, 1584, 44}, {278, 1112}, 32},
      {{1188, 1500}, std::nullopt, {0, 399, 1188, 750}, {0, 1149, 1188, 33}, {60, 1152}, 24},
      // Zoom 2 in a larger area: 1584 x 1152 from (396, 255).
      {{2376, 1662}, 2, {396, 363, 1584, 1000}, {396, 1363, 1584, 44}, {476, 1367}, 32},
  };
  for (const auto& c : cases) {
    area.setZoom(c.zoom);
    area.resize(c.area);
    EXPECT_EQ(area.smoothView().geometry(), c.field) << c.area.width();
    EXPECT_EQ(area.layout().below, c.below) << c.area.width();
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(line.pos(), c.text) << c.area.width();
    EXPECT_EQ(line.font().pixelSize(), c.textSize) << c.area.width();
  }
  EXPECT_EQ(area.sizeAtZoom(1), QSize(792, 576));
  EXPECT_EQ(area.sizeAtZoom(3), QSize(2376, 1728));
}

TEST_F(Area, TheClassicPictureKeepsTheClassicWindowWithoutTheStatusLine) {
  area.setStatusLineShown(true);
  area.setClassic(true);
  area.setZoom(1);
  EXPECT_EQ(area.sizeAtZoom(1), QSize(792, 554));
  area.resize(area.sizeAtZoom(1));
  EXPECT_FALSE(area.statusLine().isVisible());
  EXPECT_EQ(grab(area, area.rect()), todaysPicture(1));
}

}  // namespace
}  // namespace corvane
