// At every zoom the window, its labels and the game's dialogs, their controls
// as well as their text, grow by whole numbers; in the classic view every
// game pixel shows as an exact square of its own colour; full screen fits
// the field to the screen and gives the zoom back; the pause sign lies over
// the field without touching the field's image.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "dialogs/AboutDialog.h"
#include "app/MainWindow.h"
#include "app/Preferences.h"
#include "dialogs/ScaledStyle.h"
#include "dialogs/ScoreListDialog.h"
#include "dialogs/StageDialog.h"
#include "qt/WidgetZoom.h"
#include "app/Zoom.h"

namespace corvane {
namespace {

// The classic client area, and the one with the 22-pixel status line: with
// the 19-pixel menu bar, windows of 792 x 573 and 792 x 595 at zoom 1.
const QSize kClassic(792, 554);
const QSize kWithStatusLine(792, 576);

TEST(StartZoom, TakesAtMostTwoThirdsOfTheScreen) {
  const struct {
    QSize screen;
    QSize client;
    int zoom;
  } cases[] = {
      {{640, 480}, kClassic, 1},          {{1920, 1080}, kClassic, 1},        {{2560, 1440}, kClassic, 1},
      {{2375, 1719}, kClassic, 1},        {{2376, 1719}, kClassic, 2},        {{3840, 2160}, kClassic, 2},
      {{3564, 2578}, kClassic, 2},        {{3564, 2579}, kClassic, 3},        {{5120, 2880}, kClassic, 3},
      {{7680, 4320}, kClassic, 3},        {{1920, 1080}, kWithStatusLine, 1}, {{3840, 2160}, kWithStatusLine, 2},
      {{3564, 2677}, kWithStatusLine, 2}, {{3564, 2678}, kWithStatusLine, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(startZoom(c.screen, c.client), c.zoom) << c.screen.width() << "x" << c.screen.height() << " for "
                                                     << c.client.height();
  }
}

TEST(LargestZoomWithin, FitsTheWholeWindowOrFallsBackToOne) {
  EXPECT_EQ(largestZoomWithin({2560, 1600}, kClassic), 2);
  EXPECT_EQ(largestZoomWithin({2376, 1719}, kClassic), 3);
  EXPECT_EQ(largestZoomWithin({2376, 1718}, kClassic), 2);
  EXPECT_EQ(largestZoomWithin({1583, 2000}, kClassic), 1);
  EXPECT_EQ(largestZoomWithin({100, 100}, kClassic), 1);
  EXPECT_EQ(largestZoomWithin({2376, 1785}, kWithStatusLine), 3);
  EXPECT_EQ(largestZoomWithin({2376, 1784}, kWithStatusLine), 2);
  EXPECT_EQ(largestZoomWithin({1584, 1190}, kWithStatusLine), 2);
  EXPECT_EQ(largestZoomWithin({1584, 1189}, kWithStatusLine), 1);
}

TEST(OfferedZooms, OffersEveryZoomWhoseWindowFitsAndAlwaysTheFirst) {
  const struct {
    QSize room;
    QSize client;
    std::vector<int> zooms;
  } cases[] = {
      {{640, 480}, kClassic, {1}},
      {{1920, 1050}, kClassic, {1}},
      {{1583, 1146}, kClassic, {1}},
      {{1584, 1146}, kClassic, {1, 2}},
      {{2560, 1400}, kClassic, {1, 2}},
      {{2375, 2000}, kClassic, {1, 2}},
      {{2376, 1719}, kClassic, {1, 2, 3}},
      {{3840, 2100}, kClassic, {1, 2, 3}},
      {{1584, 1146}, kWithStatusLine, {1}},
      {{1584, 1190}, kWithStatusLine, {1, 2}},
      {{2376, 1784}, kWithStatusLine, {1, 2}},
      {{2376, 1785}, kWithStatusLine, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(offeredZooms(c.room, c.client), c.zooms) << c.room.width() << "x" << c.room.height();
  }
}

// The zoom changes the application's font, and the classic view is a
// remembered choice; the next test starts afresh.
class ZoomedWindow : public ::testing::Test {
 protected:
  ~ZoomedWindow() override {
    zoomApplicationFont(1);
    zoomApplicationStyle(1);
    Preferences().setClassicPixels(false);
  }

  // The window lays itself out anew as a player sees it, on the screen.
  static void show(MainWindow& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  static void chooseClassicPixels(MainWindow& window) {
    if (!window.playArea().classic()) window.game().menu.classicPixels.activate();
  }

  static QImage grabField(FieldView& view) {
    return view.grab(QRect(QPoint(0, 0), view.field().size() * view.zoom())).toImage().convertToFormat(QImage::Format_RGB32);
  }

  // Each pixel repeated zoom times across and down, by hand.
  static QImage blownUp(const QImage& image, int zoom) {
    QImage result(image.size() * zoom, QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
      for (int x = 0; x < result.width(); ++x) result.setPixel(x, y, image.pixel(x / zoom, y / zoom));
    }
    return result;
  }

  static bool holds(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == color) return true;
      }
    }
    return false;
  }

  static void drawWords(Canvas& canvas) {
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.setFontColor(rgb(255, 255, 0));
    canvas.drawText(101, 37, "crisp");
    canvas.drawText(517, 250, "zoomé");
  }
};

// The drawn field shows the 22-pixel status line below it: 792 x 576 at zoom 1.
TEST_F(ZoomedWindow, EveryZoomScalesTheClientAreaAndLabelsAndChecksOnlyItsOwnEntry) {
  MainWindow window(1);
  show(window);
  MainMenu& menu = window.game().menu;
  MenuItem* const entries[] = {&menu.zoomItem(1), &menu.zoomItem(2), &menu.zoomItem(3)};
  QList<QLabel*> labels = window.playArea().findChildren<QLabel*>();
  labels.removeOne(&window.playArea().statusLine());
  ASSERT_EQ(labels.size(), 4);
  const QPoint places[] = {{460, 16}, {280, 16}, {40, 16}, {640, 16}};

  for (const int zoom : {3, 2, 1, 2}) {
    entries[zoom - 1]->activate();
    EXPECT_EQ(window.centralWidget()->size(), QSize(792, 576) * zoom) << zoom;
    EXPECT_EQ(window.playArea().wholeZoom(), zoom);
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window keeps a fixed size";
    EXPECT_FALSE(menu.fitToWindow.checked());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(entries[i]->checked(), i == zoom - 1) << zoom;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(labels.at(i)->pos(), places[i] * zoom) << zoom << " label " << i;
      EXPECT_EQ(labels.at(i)->font().pixelSize(), 16 * zoom);
    }
  }
}

TEST_F(ZoomedWindow, StartsAtTheZoomAskedFor) {
  MainWindow window(3);
  EXPECT_TRUE(window.game().menu.zoomItem(3).checked());
  EXPECT_FALSE(window.game().menu.zoomItem(1).checked());
  EXPECT_FALSE(window.game().menu.fitToWindow.checked());
  EXPECT_EQ(window.centralWidget()->size(), QSize(2376, 1728)) << "792 x 576 three times";
}

TEST_F(ZoomedWindow, ClassicPixelsShowEveryGamePixelAsAnExactSquare) {
  MainWindow window(2);
  chooseClassicPixels(window);
  FieldView& view = window.playArea().classicView();
  drawWords(window.game().field);
  EXPECT_EQ(grabField(view), blownUp(view.field(), 2));

  window.game().menu.zoomItem(3).activate();
  EXPECT_EQ(grabField(view), blownUp(view.field(), 3));
}

// The game redraws small parts of the field; a part that starts or ends
// inside a game pixel must still show that pixel whole.
TEST_F(ZoomedWindow, RepaintingPartOfTheFieldMatchesRepaintingAllOfIt) {
  MainWindow window(3);
  chooseClassicPixels(window);
  FieldView& view = window.playArea().classicView();
  drawWords(window.game().field);
  const QImage whole = view.grab().toImage().convertToFormat(QImage::Format_RGB32);

  const QRect part(304, 262, 31, 17);
  QImage partly(part.size(), QImage::Format_RGB32);
  view.render(&partly, QPoint(), QRegion(part));
  EXPECT_EQ(partly, whole.copy(part));
}

TEST_F(ZoomedWindow, TheGamesDialogsTakeTheZoomEachTimeTheyShow) {
  MainWindow window(1);
  // A dialog is made when first shown: open About once and close it.
  QTimer::singleShot(0, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  window.game().menu.about.activate();
  auto* about = window.findChild<AboutDialog*>();
  ASSERT_NE(about, nullptr);
  const QSize size = about->size();
  const QPoint mailPlace = about->mailLabel().pos();

  for (const int zoom : {2, 1}) {
    window.game().menu.zoomItem(zoom).activate();
    about->show();
    EXPECT_EQ(about->size(), size * zoom) << zoom;
    EXPECT_EQ(about->mailLabel().pos(), mailPlace * zoom) << zoom;
    EXPECT_EQ(about->mailLabel().font().pixelSize(), 16 * zoom) << zoom;
    about->hide();
  }
}

// A window that cannot change its size tells the window manager so, with a
// least and a largest size alike and no maximise button, at every zoom.
TEST_F(ZoomedWindow, FixedSizeDialogsSayTheirSizeIsFixed) {
  MainWindow window(1);
  QDialog* const dialogs[] = {new AboutDialog("player@example.org", &window), new ScoreListDialog(&window)};
  for (const int zoom : {1, 2, 3}) {
    window.game().menu.zoomItem(zoom).activate();
    for (QDialog* dialog : dialogs) {
      dialog->show();
      EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << dialog->windowTitle().toStdString() << zoom;
      EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
      dialog->hide();
    }
  }
}

// Everything in a dialog grows together: a radio button's circle as much as
// its text.
TEST_F(ZoomedWindow, ADialogsControlsGrowWithItsText) {
  MainWindow window(1);
  QTimer::singleShot(0, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  window.game().menu.selectStage.activate();
  auto* dialog = window.findChild<StageDialog*>();
  ASSERT_NE(dialog, nullptr);
  QRadioButton& button = dialog->stageButton(1);
  const auto circle = [&button] {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button).size();
  };
  const QSize atZoomOne = circle();

  for (const int zoom : {2, 3, 1}) {
    window.game().menu.zoomItem(zoom).activate();
    dialog->show();
    EXPECT_EQ(button.font().pixelSize(), 11 * zoom) << zoom;
    EXPECT_EQ(circle(), atZoomOne * zoom) << zoom;
    dialog->hide();
  }
}

// On the 3840 x 2160 test screen the field fits at 2160 / 554; the classic
// picture takes the largest whole zoom below, 3.
TEST_F(ZoomedWindow, FullScreenFitsTheFieldToTheScreenAndGivesTheZoomBack) {
  for (const bool classic : {false, true}) {
    MainWindow window(2);
    if (classic) chooseClassicPixels(window);
    show(window);
    MenuItem& fullScreen = window.game().menu.fullScreen;

    fullScreen.activate();
    QTest::qWait(50);
    ASSERT_TRUE(window.isFullScreen());
    EXPECT_TRUE(fullScreen.checked());
    EXPECT_TRUE(window.game().menu.fitToWindow.checked());
    const QWidget& area = *window.centralWidget();
    EXPECT_EQ(area.size(), QSize(3840, 2160) - QSize(0, window.menuBar()->height()));
    const QRectF field = window.playArea().layout().field;
    EXPECT_NEAR(field.left(), area.width() - field.right(), 2) << "centred across";
    if (classic) {
      EXPECT_EQ(window.playArea().classicView().geometry().size(), QSize(792, 500) * 3);
    } else {
      EXPECT_NEAR(window.playArea().layout().scale, area.height() / 576.0, 1e-9) << "with the status line";
      EXPECT_EQ(window.playArea().smoothView().geometry(), field.toAlignedRect());
    }

    fullScreen.activate();
    QTest::qWait(50);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_FALSE(fullScreen.checked());
    EXPECT_TRUE(window.game().menu.zoomItem(2).checked());
    EXPECT_EQ(area.size(), classic ? QSize(1584, 1108) : QSize(1584, 1152));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
  }
}

TEST_F(ZoomedWindow, ThePauseSignCoversTheFieldButNeverItsImage) {
  MainWindow window(2);
  chooseClassicPixels(window);
  FieldView& view = window.playArea().classicView();
  Game& game = window.game();
  drawWords(game.field);
  game.state.playing = true;
  game.dropTimer.setEnabled(true);
  game.menu.pause.setEnabled(true);
  const QImage before = view.field().copy();

  game.menu.pause.activate();
  ASSERT_TRUE(game.pause.isActive());
  const QImage paused = grabField(view);
  EXPECT_EQ(view.field(), before);
  EXPECT_NE(paused.pixel(0, 0), before.pixel(0, 0)) << "the field is shaded";
  EXPECT_TRUE(holds(paused, qRgb(255, 255, 255))) << "the sign is written";
  EXPECT_FALSE(holds(before, qRgb(255, 255, 255)));
  EXPECT_TRUE(game.menu.pause.checked()) << "the menu still follows the item";

  game.menu.pause.activate();
  EXPECT_EQ(grabField(view), blownUp(before, 2));
}

}  // namespace
}  // namespace corvane
