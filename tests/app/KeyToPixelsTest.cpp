// A typed key reaches the screen before its turn of the event loop ends,
// while the frame timer runs: the field repaints the typed word's area and
// no more, and a completed word repaints the score label with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>
#include <map>

#include "app/MainWindow.h"
#include "field/WordKind.h"
#include "toolkit/Random.h"

namespace corvane {
namespace {

// The regions each watched widget was painted in.
class PaintLog : public QObject {
 public:
  void watch(QWidget& widget) { widget.installEventFilter(this); }
  std::map<QObject*, std::vector<QRegion>> regions;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) regions[watched].push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

QLabel* labelShowing(QWidget& parent, const QString& start) {
  for (QLabel* label : parent.findChildren<QLabel*>()) {
    if (label->text().startsWith(start)) return label;
  }
  return nullptr;
}

// A running stage of two words, the window shown at zoom 2 with the drop
// timer on: frames come at the screen's rate. The word not typed stands
// still, so that a tick coming between the last frame and the key (as on a
// loaded machine) gives the key nothing but the typed word to repaint.
class KeyToPixels : public ::testing::Test {
 protected:
  KeyToPixels() : window(2, 1) {
    GameState& state = window.game().state;
    Random random(1);
    initWord(state.slot(1), 100, 100, "abcdef", 1.5, kFaller, random);
    initWord(state.slot(2), 400, 300, "cd", 0, kFaller, random);
    state.stageTotal = 2;
    state.firstLive = 1;
    state.nextSlot = 3;
    state.playing = true;
    window.game().menu.setPlaying(true);
    window.game().statistics.startGame();
    window.game().statistics.startStage(1);
    window.game().status.setScore(0);
    window.game().status.scoreLabel.show();
    window.game().dropTimer.setEnabled(true);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
  }

  SmoothFieldView& field() { return window.playArea().smoothView(); }

  MainWindow window;
};

TEST_F(KeyToPixels, ATypedLetterIsPaintedInTheKeysTurnRepaintingOnlyItsWord) {
  ASSERT_TRUE(field().animating());
  PaintLog log;
  log.watch(field());
  QTest::keyClick(&window, Qt::Key_A, Qt::NoModifier);
  ASSERT_EQ(log.regions[&field()].size(), 1u) << "painted before the key's handling returned";
  const QRect painted = log.regions[&field()][0].boundingRect();
  // The word's cells at zoom 2, wherever a few ticks took it: 96 x 24
  // pixels for its six letters, 200 px from the left and top.
  EXPECT_TRUE(QRect(180, 180, 140, 70).contains(painted)) << "the typed word's area and no other word's: " << painted.x() << "," << painted.y() << " " << painted.width() << "x" << painted.height();
}

TEST_F(KeyToPixels, ACompletedWordRepaintsTheScoreLabelInTheSameTurn) {
  QLabel* score = labelShowing(window.playArea(), QStringLiteral("Score"));
  ASSERT_NE(score, nullptr);
  QTest::keyClicks(&window, QStringLiteral("abcde"));
  PaintLog log;
  log.watch(field());
  log.watch(*score);
  QTest::keyClick(&window, Qt::Key_F, Qt::NoModifier);
  EXPECT_NE(score->text(), QStringLiteral("Score: 0"));
  EXPECT_EQ(log.regions[score].size(), 1u) << "the new score is on the screen with the word gone";
  EXPECT_EQ(log.regions[&field()].size(), 1u);
}

}  // namespace
}  // namespace corvane
