// Shift+F1 opens the How to play window beside a running game: it shows the
// first screen's lesson with the kinds as the field shows them, and grows
// with the zoom.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "field/FieldColors.h"
#include "field/WordKind.h"
#include "dialogs/HowToPlayWindow.h"
#include "app/MainWindow.h"

namespace corvane {
namespace {

// The main window must be shown and exposed before Shift+F1 is sent to it. The result is whatever
// HowToPlayWindow child the window holds, or null if none was made, so callers ASSERT_NE before
// using it.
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
  // The window is closed and then reopened from the menu. The child count of one afterwards shows
  // the same window is shown again rather than a second one being created.
  howTo->close();
  window.game().menu.howToPlay.click();
  EXPECT_TRUE(howTo->isVisible());
  EXPECT_EQ(window.findChildren<HowToPlayWindow*>().size(), 1) << "the one window shows again";
}

// holds stops at the first pixel exactly equal to the colour and returns false only after scanning
// every pixel.
bool holds(const QImage& image, const QColor& color) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == color) return true;
    }
  }
  return false;
}

// The kinds as the field shows them: in the smooth view its palette and
// marks (the field (0, 80, 53), the fast faller (246, 163, 0)); in the
// classic view the classic colours ((0, 96, 64), orange (250, 180, 40)).
TEST(HowToPlay, ShowsTheFirstScreensLessonAsTheFieldShowsTheKinds) {
  MainWindow window(1);
  HowToPlayWindow* howTo = openHowToPlay(window);
  ASSERT_NE(howTo, nullptr);
  // Each view gives the background the field paints, the fast faller's colour in that view, and
  // whether kind marks should appear among the lesson pieces.
  const struct {
    bool classic;
    QColor background;
    QColor fastFaller;
    bool marks;
  } views[] = {{false, QColor(0, 80, 53), QColor(246, 163, 0), true}, {true, QColor(0, 96, 64), QColor(250, 180, 40), false}};
  for (const auto& view : views) {
    SCOPED_TRACE(view.classic ? "classic" : "smooth");
    // Classic pixels is toggled only when the current view differs from the wanted one. The loop
    // therefore works whatever view the window starts in: the first pass ensures smooth, the
    // second classic.
    if (window.playArea().classic() != view.classic) window.game().menu.classicPixels.activate();
    const FieldLook look = view.classic ? FieldLook{kFieldBackground, kindColor} : smoothFieldLook(true);
    const std::vector<ScreenPiece> expected = firstScreen(window.game().menu, look);
    ASSERT_EQ(howTo->lesson().size(), expected.size());
    bool markShown = false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(howTo->lesson()[i].text, expected[i].text);
      EXPECT_EQ(howTo->lesson()[i].color, expected[i].color) << expected[i].text.toStdString();
      markShown = markShown || howTo->lesson()[i].type == ScreenPiece::Type::KindMark;
    }
    EXPECT_EQ(markShown, view.marks);

    // A reference image is painted from the expected pieces on the view's background. Both it and
    // the grab are RGB32, so the comparison is pixel for pixel and not thrown off by image format.
    QImage painted(howTo->size(), QImage::Format_RGB32);
    painted.fill(view.background);
    QPainter painter(&painted);
    paintScreenPieces(painter, expected);
    painter.end();
    const QImage shown = howTo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, painted);
    EXPECT_TRUE(holds(shown, view.fastFaller)) << "the fast faller in its colour";
  }
}

TEST(HowToPlay, GrowsWithTheZoom) {
  MainWindow window(2);
  HowToPlayWindow* howTo = openHowToPlay(window);
  ASSERT_NE(howTo, nullptr);
  // Built with 2, the window reports scale 2.0 and doubles the 792 by 440 size.
  EXPECT_EQ(howTo->scale(), 2.0);
  EXPECT_EQ(howTo->size(), QSize(2 * 792, 2 * 440));
}

}  // namespace
}  // namespace corvane
