// No status label reaches the next one at any zoom, whatever the longest
// text it may show, a name of ten of the widest letters included, and all
// stand on one line; a text that fits keeps the labels' own 16-pixel font.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTest>
#include <string>

#include "app/MainWindow.h"
#include "dialogs/ScaledStyle.h"
#include "qt/SlotLabel.h"
#include "qt/WidgetZoom.h"

namespace corvane {
namespace {

// The label whose text starts with the caption.
SlotLabel* labelCaptioned(MainWindow& window, const QString& caption) {
  for (SlotLabel* label : window.playArea().findChildren<SlotLabel*>()) {
    if (label->text().startsWith(caption)) return label;
  }
  return nullptr;
}

struct Slot {
  const char* caption;
  int left;
  int nextLeft;  // where the next label starts, or the window's edge
};

constexpr Slot kSlots[] = {
    {"Player Name: ", 40, 280},
    {"Stage: ", 280, 460},
    {"Score: ", 460, 640},
    {"Left: ", 640, 792},
};

class StatusLabelSlots : public ::testing::Test {
 protected:
  ~StatusLabelSlots() override {
    zoomApplicationFont(1);
    zoomApplicationStyle(1);
  }

  // The window lays itself out anew as a player sees it, on the screen.
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  MainWindow window{1};
};

TEST_F(StatusLabelSlots, TheLongestTextsEndBeforeTheNextLabelAtEveryZoom) {
  // Ten characters, the most a name may have, of letters among the widest
  // a name may hold, in several alphabets.
  const std::string names[] = {
      "WWWWWWWWWW", "MMMMMMMMMM", "@@@@@@@@@@", "%%%%%%%%%%", "ÆÆÆÆÆÆÆÆÆÆ", "——————————",
      "‰‰‰‰‰‰‰‰‰‰", "ЩЩЩЩЩЩЩЩЩЩ", "ЖЖЖЖЖЖЖЖЖЖ", "ШШШШШШШШШШ", "ΨΨΨΨΨΨΨΨΨΨ",
  };
  StatusLabels& status = window.game().status;
  status.setStage(65535);
  status.setScore(4294967295u);
  status.setWordsLeft(65535);
  // All four show, as during a game.
  for (Label* label : {&status.stageLabel, &status.scoreLabel, &status.playerNameLabel, &status.wordsLeftLabel}) {
    label->show();
  }
  for (const std::string& name : names) {
    status.setPlayerName(name);
    for (const int zoom : {1, 2, 3}) {
      window.game().menu.zoomItem(zoom).activate();
      QFont labelsFont = window.playArea().findChild<SlotLabel*>()->font();
      labelsFont.setPixelSize(16 * zoom);
      const int baseline = 16 * zoom + QFontMetrics(labelsFont).ascent();
      for (const Slot& slot : kSlots) {
        SCOPED_TRACE(std::string(slot.caption) + " with the name " + name + " at zoom " + std::to_string(zoom));
        SlotLabel* label = labelCaptioned(window, slot.caption);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x(), slot.left * zoom);
        EXPECT_LE(label->x() + label->width(), slot.nextLeft * zoom);
        EXPECT_GE(label->width(), label->sizeHint().width()) << "the whole text shows";
        EXPECT_EQ(label->y() + QFontMetrics(label->font()).ascent(), baseline);
      }
    }
  }
}

// Fitted to the window, the strip takes any scale; the widest name still
// ends before "Stage:" starts.
TEST_F(StatusLabelSlots, TheLongestNameEndsBeforeTheNextLabelAtAnyFittedScale) {
  window.game().status.setPlayerName("WWWWWWWWWW");
  window.game().status.setStage(1);
  window.game().menu.fitToWindow.activate();
  for (const QSize size : {QSize(640, 480), QSize(1000, 700), QSize(1366, 700), QSize(1920, 1017)}) {
    window.resize(size);
    QTest::qWait(20);
    SlotLabel* name = labelCaptioned(window, "Player Name: ");
    SlotLabel* stage = labelCaptioned(window, "Stage: ");
    ASSERT_TRUE(name != nullptr && stage != nullptr);
    EXPECT_LE(name->x() + name->width(), stage->x()) << size.width() << "x" << size.height();
    EXPECT_GE(name->width(), name->sizeHint().width());
  }
}

TEST_F(StatusLabelSlots, ATextThatFitsKeepsTheLabelsOwnFont) {
  StatusLabels& status = window.game().status;
  status.setPlayerName("Ann");
  status.setStage(50);
  status.setScore(12345);
  status.setWordsLeft(1500);
  for (const int zoom : {1, 2, 3}) {
    window.game().menu.zoomItem(zoom).activate();
    for (const Slot& slot : kSlots) {
      EXPECT_EQ(labelCaptioned(window, slot.caption)->font().pixelSize(), 16 * zoom) << slot.caption << zoom;
    }
  }
}

TEST(FontFittingWidth, TakesTheLargestSizeAtWhichTheTextFits) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(48);
  const QString text = QStringLiteral("Player Name: WWWWWWWWWW");
  for (const int width : {720, 500, 240}) {
    const QFont fitted = fontFittingWidth(font, text, width);
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(text), width) << width;
    QFont larger = fitted;
    larger.setPixelSize(fitted.pixelSize() + 1);
    EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(text), width) << width;
  }
  EXPECT_EQ(fontFittingWidth(font, text, 2000).pixelSize(), 48) << "a text that fits keeps the size";
}

}  // namespace
}  // namespace corvane
