// The smooth view draws each live word on the cells the rules give it (8
// game pixels a letter, 12 high) at any scale, its typed part in the typed
// colour, the ground cells in their levels' colours, and with kind marks
// each word's mark in the cell before it; between ticks a word is on its
// way to where the next tick puts it and never past it, a gone word is not
// drawn, and a frame repaints everything that changed, marks included.
// While no game runs the field shows the first screen.
#include "view/SmoothFieldView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/menus/MainMenu.h"
#include "field/WordKind.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;

struct Word {
  std::string text;
  std::uint8_t kind;
  double x;
  double y;
  double speed;
};

class FakeField : public FieldModel {
 public:
  bool gameRunning() const override { return running; }
  int wordCount() const override { return static_cast<int>(words.size()); }
  FieldWord word(int index) const override {
    const Word& w = words[static_cast<std::size_t>(index)];
    return {w.text, w.kind, w.x, w.y, w.speed};
  }
  int target() const override { return targetIndex; }
  int typedCount() const override { return typed; }
  std::uint8_t groundLevel(int cell) const override { return ground[static_cast<std::size_t>(cell)]; }

  bool running = true;
  std::vector<Word> words;
  int targetIndex = -1;
  int typed = 0;
  std::array<std::uint8_t, 100> ground{};
};

const QRgb kBackground = qRgb(0, 80, 53);
const QRgb kFallerWhite = qRgb(255, 255, 255);
const QRgb kTypedAqua = qRgb(43, 241, 254);

// The box of the pixels close to a colour (antialiased edges are left
// out), in the view's pixels; empty when there are none.
QRect inkOf(const QImage& image, QRgb color, const QRect& within) {
  QRect box;
  const QRect area = within.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const int distance = std::abs(qRed(pixel) - qRed(color)) + std::abs(qGreen(pixel) - qGreen(color)) +
                           std::abs(qBlue(pixel) - qBlue(color));
      if (distance < 60) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

QRect inkOf(const QImage& image, QRgb color) { return inkOf(image, color, image.rect()); }

// A game rectangle in the view's pixels at a scale, whole pixels inward.
QRect scaled(double left, double top, double width, double height, double scale) {
  return QRectF(left * scale, top * scale, width * scale, height * scale).toAlignedRect();
}

class SmoothView : public ::testing::Test {
 protected:
  SmoothView() : view(field, nullptr, [this] { return now; }) {}

  QImage shownAt(double scale) {
    view.resize(QSizeF(792 * scale, 500 * scale).toSize());
    view.setScale(scale);
    return shown();
  }
  QImage playedOnScreen();
  QImage shown() {
    view.showFrame();
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  void startTicking() {
    view.setMoving(true);
    view.ticked();
  }

  FakeField field;
  TickClock::Time now{};
  SmoothFieldView view;
};

TEST_F(SmoothView, DrawsAWordOnItsCellsAtEveryScale) {
  // A space between two capitals: each letter keeps to its own cell.
  field.words = {{"M M", kFaller, 80, 100, 0}};
  for (const double scale : {1.0, 1.5, 1.859206, 2.0, 3.0}) {
    const QImage image = shownAt(scale);
    const QRect ink = inkOf(image, kFallerWhite);
    const QRect cells = scaled(80, 100, 24, 12, scale);
    EXPECT_TRUE(cells.contains(ink)) << scale << ": the ink stays in the word's box";
    EXPECT_LT(ink.left(), (80 + 3) * scale) << scale << ": from the start of the first cell";
    EXPECT_GE(ink.right(), (80 + 24 - 3) * scale) << scale << ": to the end of the last";
    EXPECT_GE(ink.height(), 7 * scale) << scale << ": capitals fill most of the 12-pixel box";
    EXPECT_TRUE(inkOf(image, kFallerWhite, scaled(80 + 8, 100, 8, 12, scale)).isEmpty()) << scale;
    EXPECT_FALSE(inkOf(image, kFallerWhite, scaled(80, 100, 8, 12, scale)).isEmpty()) << scale;
  }
}

// Today's zoom-1 letters are 13 pixels high with 9-pixel capitals; a
// maximised window on a 1920 x 1080 screen shows the field at 1030 / 554.
TEST_F(SmoothView, LettersOnAFullHdScreenStandTallerThanTheClassicOnes) {
  field.words = {{"Hg", kFaller, 80, 100, 0}};
  EXPECT_GT(inkOf(shownAt(1030.0 / 554), kFallerWhite).height(), 13);
}

// The mark stands in the 8 x 12 cell left of the word, in the word's colour.
TEST_F(SmoothView, KindMarksStandInTheCellBeforeEachWord) {
  field.words = {{"M", kFaller, 80, 100, 0}};
  for (const double scale : {1.0, 2.5}) {
    const QRect before = scaled(72, 100, 8, 12, scale);
    const QRect word = scaled(80, 100, 8, 12, scale);
    for (const bool marks : {true, false}) {
      view.setKindMarks(marks);
      const QImage image = shownAt(scale);
      EXPECT_EQ(inkOf(image, kFallerWhite, before).isEmpty(), !marks) << scale << (marks ? " marked" : " unmarked");
      EXPECT_FALSE(inkOf(image, kFallerWhite, word).isEmpty()) << scale << ": the word as ever";
      EXPECT_TRUE(before.united(word).contains(inkOf(image, kFallerWhite))) << scale << ": nothing else";
    }
  }
}

TEST_F(SmoothView, MarksTheTypedPartOfTheTargetInTheTypedColour) {
  field.words = {{"MMMM", kFaller, 80, 100, 0}, {"MMMM", kFaller, 400, 100, 0}};
  field.targetIndex = 0;
  field.typed = 2;
  const double scale = 2;
  const QImage image = shownAt(scale);
  EXPECT_TRUE(scaled(80, 100, 16, 12, scale).contains(inkOf(image, kTypedAqua)));
  EXPECT_FALSE(inkOf(image, kTypedAqua, scaled(80, 100, 8, 12, scale)).isEmpty());
  EXPECT_FALSE(inkOf(image, kTypedAqua, scaled(88, 100, 8, 12, scale)).isEmpty());
  EXPECT_FALSE(inkOf(image, kFallerWhite, scaled(96, 100, 16, 12, scale)).isEmpty()) << "the rest as before";
  EXPECT_TRUE(inkOf(image, kFallerWhite, scaled(80, 100, 16, 12, scale)).isEmpty());
}

TEST_F(SmoothView, DrawsTheGroundCellsInTheirLevelsColours) {
  field.ground[1] = 1;
  field.ground[2] = 7;
  field.ground[99] = 3;
  const double scale = 1.5;
  const QImage image = shownAt(scale);
  const struct {
    int cell;
    QRgb color;
  } cases[] = {{1, qRgb(255, 255, 0)}, {2, qRgb(255, 255, 255)}, {3, kBackground}, {99, qRgb(30, 150, 200)}};
  for (const auto& c : cases) {
    // The middle of the cell's block, and the outline between blocks.
    EXPECT_EQ(image.pixel(QPointF((8 * c.cell - 4) * scale, 490 * scale).toPoint()), c.color) << c.cell;
    EXPECT_EQ(image.pixel(QPointF((8 * c.cell - 0.5) * scale, 490 * scale).toPoint()), kBackground) << c.cell;
  }
  EXPECT_EQ(image.pixel(QPointF(4 * scale, 479 * scale).toPoint()), kBackground) << "the row starts at 480";
}

TEST_F(SmoothView, ShowsAWordOnItsWayToTheNextTickAndNeverPastIt) {
  field.words = {{"M", kFaller, 80, 100, 10}};
  const double scale = 2;
  shownAt(scale);
  startTicking();
  const int atTick = inkOf(shown(), kFallerWhite).top();
  const struct {
    std::chrono::milliseconds after;
    double moved;
  } cases[] = {{10ms, 2}, {25ms, 5}, {50ms, 10}, {70ms, 10}};
  for (const auto& c : cases) {
    now = TickClock::Time{} + c.after;
    EXPECT_NEAR(inkOf(shown(), kFallerWhite).top() - atTick, c.moved * scale, 1) << c.after.count();
  }
}

TEST_F(SmoothView, HoldsTheWordsWhileTheDropTimerIsOff) {
  field.words = {{"M", kRightGlider, 80, 100, 10}};
  const double scale = 2;
  shownAt(scale);
  startTicking();
  const QRgb glider = qRgb(251, 191, 196);
  const int start = inkOf(shown(), glider).left();
  now += 20ms;
  view.setMoving(false);
  now += 500ms;
  EXPECT_NEAR(inkOf(shown(), glider).left() - start, 4 * scale, 1) << "where the pause found it";
  view.setMoving(true);
  // The rest of the way, 6 pixels, takes the 50 ms until the next tick.
  now += 15ms;
  EXPECT_NEAR(inkOf(shown(), glider).left() - start, 5.8 * scale, 1) << "on its way again, not back";
}

TEST_F(SmoothView, DrawsNothingForAGoneWordOrAnEmptySlot) {
  field.words = {{"M", kGone, 80, 100, 10}, {"M", kEmptySlot, 200, 100, 10}};
  startTicking();
  now += 25ms;
  const QImage image = shownAt(2);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), kBackground) << x << ", " << y;
  }
}

// Each frame repaints only where words were and are; what the screen holds
// after many frames must equal a painting of the whole field at that time.
// A mark widens its word's picture by a cell to the left.
TEST_F(SmoothView, RepaintingTheChangesMatchesPaintingTheWholeField) {
  for (const bool marks : {false, true}) {
    view.setKindMarks(marks);
    const QImage onScreen = playedOnScreen();
    EXPECT_EQ(onScreen, view.grab().toImage().convertToFormat(QImage::Format_RGB32)) << (marks ? "marked" : "unmarked");
  }
}

// Forty words of five kinds on a shown view, twelve frames with a tick every
// third, a word typed on, a word gone and a ground cell lost at each tick;
// what the screen shows after them.
QImage SmoothView::playedOnScreen() {
  field.words.clear();
  for (int i = 0; i < 40; ++i) {
    const std::uint8_t kinds[] = {kFaller, kRightGlider, kLeftDropper, kRiser, kRapidFaller};
    field.words.push_back({"word" + std::to_string(i), kinds[i % 5], 20.0 + 17 * i, 30.0 + 11 * i, 3.5});
  }
  field.ground.fill(2);
  field.targetIndex = 3;
  field.typed = 0;
  view.resize(1188, 750);
  view.setScale(1.5);
  view.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
  startTicking();
  for (int frame = 1; frame <= 12; ++frame) {
    now += 16ms;
    if (frame % 3 == 0) {
      for (Word& word : field.words) word.y += word.kind == kRiser ? -3.5 : 3.5;
      view.ticked();
      field.typed = frame / 3;
      field.ground[static_cast<std::size_t>(frame)] = 0;
      field.words[static_cast<std::size_t>(frame)].kind = kGone;
    }
    view.showFrame();
    QCoreApplication::processEvents();
  }
  return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The regions the view was asked to paint, in order.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }
  std::vector<QRegion> regions;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

qint64 pixelsOf(const QRegion& region) {
  qint64 pixels = 0;
  for (const QRect& rect : region) pixels += static_cast<qint64>(rect.width()) * rect.height();
  return pixels;
}

// 600 words over most of a maximised field, some of them moving, and the
// region one frame repaints.
class CrowdedField : public SmoothView {
 protected:
  static constexpr double scale = 1.859206;

  QRegion frameWithMoving(const std::function<bool(int)>& moving) {
    field.words.clear();
    for (int i = 0; i < 600; ++i) {
      field.words.push_back({"crowd" + std::to_string(i), kFaller, 10.0 + (i * 53) % 700, 10.0 + (i * 29) % 400,
                             moving(i) ? 6.0 : 0.0});
    }
    view.resize(QSizeF(792 * scale, 500 * scale).toSize());
    view.setScale(scale);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    startTicking();
    view.showFrame();
    QCoreApplication::processEvents();
    PaintLog log(view);
    now += 17ms;
    view.showFrame();
    QCoreApplication::processEvents();
    EXPECT_EQ(log.regions.size(), 1u);
    return log.regions.empty() ? QRegion() : log.regions[0];
  }
};

// A typed letter is on the screen when the key's handling returns, while
// the frame timer runs, and the repaint holds the typed word's box and no
// other word's; the other words stay where the last frame showed them,
// even when a tick has moved them since.
TEST_F(SmoothView, ShowsATypedLetterAtOnceRepaintingOnlyItsWord) {
  field.words = {{"MMMM", kFaller, 80, 100, 6}, {"MMMM", kFaller, 400, 300, 6}, {"MMMM", kRightGlider, 200, 200, 6}};
  field.targetIndex = 0;
  const double scale = 2;
  view.resize(QSizeF(792 * scale, 500 * scale).toSize());
  view.setScale(scale);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  startTicking();
  ASSERT_TRUE(view.animating());
  now += 20ms;
  view.showFrame();
  QCoreApplication::processEvents();
  const QImage before = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  now += 15ms;  // a frame is due, and must not be shown by the key
  // A drop tick has moved the other words since; its frame shows them.
  field.words[1].y += 6;
  field.words[2].x += 6;
  view.ticked();

  PaintLog log(view);
  field.typed = 1;
  view.showTyping();
  ASSERT_EQ(log.regions.size(), 1u) << "painted before the key's turn ends, once";
  const QImage after = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  // The word's cells where the last frame showed it, 20 ms into the tick,
  // and a little around them.
  const QRect typedWord = scaled(80, 100 + 6 * 0.4, 32, 12, scale).adjusted(-4, -4, 4, 4);
  EXPECT_FALSE(inkOf(after, kTypedAqua, typedWord).isEmpty()) << "the typed letter shows";
  EXPECT_TRUE(log.regions[0].boundingRect().intersects(typedWord));
  EXPECT_LE(log.regions[0].boundingRect().height(), 20 * scale) << "one word's height";
  EXPECT_LE(log.regions[0].boundingRect().width(), 40 * scale) << "one word's width";
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (typedWord.contains(x, y)) continue;
      ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << ", " << y << ": the other words have not moved";
    }
  }
}

// A word typed away leaves a gap that is repainted, and nothing else.
TEST_F(SmoothView, AWordTypedAwayRepaintsOnlyItsPlace) {
  field.words = {{"MMMM", kFaller, 80, 100, 0}, {"MMMM", kFaller, 400, 300, 0}, {"MMMM", kFaller, 200, 200, 0}};
  const double scale = 1.5;
  view.resize(QSizeF(792 * scale, 500 * scale).toSize());
  view.setScale(scale);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.showFrame();
  QCoreApplication::processEvents();
  PaintLog log(view);
  field.words[0].kind = kGone;
  view.showTyping();
  ASSERT_EQ(log.regions.size(), 1u);
  EXPECT_TRUE(scaled(70, 90, 60, 40, scale).contains(log.regions[0].boundingRect()))
      << "the later words are not repainted for the gap before them";
  const QImage after = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(inkOf(after, kFallerWhite, scaled(70, 90, 60, 40, scale)).isEmpty());
  EXPECT_FALSE(inkOf(after, kFallerWhite, scaled(390, 290, 60, 40, scale)).isEmpty());
}

// On a crowded field, words over most of it, a frame repaints the bands of
// the words that moved, not the whole field: it holds every word that
// moved. One word in five moves: their 120 boxes, about 119 x 32 screen
// pixels with the bands, cover at most a third of the field.
TEST_F(CrowdedField, AFrameRepaintsTheBandsOfWhatMovedNotTheWholeField) {
  const auto moving = [](int i) { return i % 5 == 0; };
  const QRegion painted = frameWithMoving(moving);
  const qint64 whole = static_cast<qint64>(view.width()) * view.height();
  EXPECT_GT(painted.rectCount(), 100) << "bands";
  EXPECT_LT(pixelsOf(painted), whole / 2);
  for (int i = 0; i < 600; ++i) {
    if (!moving(i)) continue;
    const Word& word = field.words[static_cast<std::size_t>(i)];
    // The middle of its letters, where it was and where it is.
    for (const double y : {word.y + 6, word.y + 8}) {
      EXPECT_TRUE(painted.contains(scaled(word.x + 2, y, 8.0 * word.text.size() - 4, 1, scale))) << word.text;
    }
  }
}

// Where what moved covers most of the field, one rectangle is repainted:
// 600 moving boxes of about 3,800 pixels would cover the field's 1.37
// million one and a half times over.
TEST_F(CrowdedField, AFrameWhoseChangesCoverMostOfTheFieldRepaintsItWhole) {
  const QRegion painted = frameWithMoving([](int) { return true; });
  EXPECT_EQ(painted, QRegion(view.rect()));
}

// "Press F2 to play" heads the first screen, centred 22 to 58 game pixels
// from the top.
TEST_F(SmoothView, ShowsTheFirstScreenOnlyWhileNoGameRuns) {
  const MainMenu menu;
  view.setLessonMenu(menu);
  const auto titleInk = [this](double scale) {
    const QImage image = shownAt(scale);
    const QRect title = scaled(300, 22, 192, 36, scale);
    for (int y = title.top(); y <= title.bottom(); ++y) {
      for (int x = title.left(); x <= title.right(); ++x) {
        if (image.pixel(x, y) != kBackground) return true;
      }
    }
    return false;
  };
  for (const double scale : {1.0, 1.859206}) {
    field.running = false;
    EXPECT_TRUE(titleInk(scale)) << scale;
    field.running = true;
    EXPECT_FALSE(titleInk(scale)) << scale;
  }
}

}  // namespace
}  // namespace corvane
