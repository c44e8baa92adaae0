// Shift+F1 opens the How to play window beside a running game: it shows the
// first screen's lesson in the field's colours, and grows with the zoom.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "field/FieldColors.h"
#include "field/WordKind.h"
#include "ui/HowToPlayWindow.h"
#include "ui/MainWindow.h"

namespace corvane {
namespace {

// Shows the main window and waits until it is exposed, so that the Shift+F1 click lands on a
// window that is really up. The result comes from the window's children: it is null when the key
// made no How to play window.
HowToPlayWindow* openHowToPlay(MainWindow& window) {
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
  return window.findChild<HowToPlayWindow*>();
}

TEST(HowToPlay, ShiftF1OpensItBesideTheGame) {
  MainWindow window(1);
  HowToPlayWindow* howTo = openHowToPlay(window);
  ASSERT_NE(howTo, nullptr);
  EXPECT_TRUE(howTo->isVisible());
  EXPECT_EQ(howTo->windowTitle(), "How to play");
  EXPECT_FALSE(howTo->isModal()) << "the game goes on beside it";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Closing only hides the window. The menu's How to play item must show that same object again,
  // and the count of one children proves that no second one was made.
  howTo->close();
  window.game().menu.howToPlay.click();
  EXPECT_TRUE(howTo->isVisible());
  EXPECT_EQ(window.findChildren<HowToPlayWindow*>().size(), 1) << "the one window shows again";
}

// The classic field's colours: the background and the fast faller's orange.
TEST(HowToPlay, ShowsTheFirstScreensLessonInTheFieldsColours) {
  MainWindow window(1);
  HowToPlayWindow* howTo = openHowToPlay(window);
  ASSERT_NE(howTo, nullptr);
  // The expected lesson comes from the classic background and kindColor. That is the look the
  // window is checked against, text and colour piece by piece.
  const FieldLook look{kFieldBackground, kindColor};
  const std::vector<ScreenPiece> expected = firstScreen(window.game().menu, look);
  ASSERT_EQ(howTo->lesson().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(howTo->lesson()[i].text, expected[i].text);
    EXPECT_EQ(howTo->lesson()[i].color, expected[i].color) << expected[i].text.toStdString();
  }

  // Painting the expected pieces over a fill of (0, 96, 64) must give the grab pixel for pixel. So
  // the window paints that ground and these pieces, and nothing else.
  QImage painted(howTo->size(), QImage::Format_RGB32);
  painted.fill(QColor(0, 96, 64));
  QPainter painter(&painted);
  paintScreenPieces(painter, expected);
  painter.end();
  EXPECT_EQ(howTo->grab().toImage().convertToFormat(QImage::Format_RGB32), painted);
  const QImage shown = howTo->grab().toImage();
  bool orange = false;
  // The scan stops at the first pixel of exactly (250, 180, 40); that one pixel is enough.
  for (int y = 0; y < shown.height() && !orange; ++y) {
    for (int x = 0; x < shown.width() && !orange; ++x) orange = shown.pixelColor(x, y) == QColor(250, 180, 40);
  }
  EXPECT_TRUE(orange) << "the fast faller in its classic colour";
}

TEST(HowToPlay, GrowsWithTheZoom) {
  // A window made with 2 gives the How to play window a scale of 2. Its size then doubles from 792
  // x 440 game pixels to 1584 x 880.
  MainWindow window(2);
  HowToPlayWindow* howTo = openHowToPlay(window);
  ASSERT_NE(howTo, nullptr);
  EXPECT_EQ(howTo->scale(), 2.0);
  EXPECT_EQ(howTo->size(), QSize(2 * 792, 2 * 440));
}

}  // namespace
}  // namespace corvane
