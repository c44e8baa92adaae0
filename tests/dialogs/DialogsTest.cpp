// The dialogs behave as the player expects: the stage choice survives every
// showing and only OK makes it the start stage, the score list draws the
// table, and the mail address lights up under the pointer.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "dialogs/AboutDialog.h"
#include "dialogs/ScoreListDialog.h"
#include "dialogs/StageDialog.h"

namespace corvane {
namespace {

// Runs what the player does once the modal dialog is up.
template <typename Action>
void whenShown(QWidget& dialog, Action action) {
  QTimer::singleShot(0, &dialog, action);
}

class SelectStage : public ::testing::Test {
 protected:
  StageSelection selection;
  int startStageChosen = 0;
  StageDialog dialog{selection, [this] { ++startStageChosen; }, nullptr};
};

TEST_F(SelectStage, OkMakesTheSelectedStageTheStartStage) {
  whenShown(dialog, [this] {
    dialog.stageButton(4).click();
    dialog.okButton().click();
  });
  dialog.showModal();
  EXPECT_EQ(selection.selected(), 4);
  EXPECT_EQ(selection.startStage(), 13);
  EXPECT_EQ(startStageChosen, 1);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SelectStage, EnterActsAsOk) {
  whenShown(dialog, [this] {
    dialog.stageButton(2).click();
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  dialog.showModal();
  EXPECT_EQ(selection.selected(), 2);
  EXPECT_EQ(startStageChosen, 1);
}

TEST_F(SelectStage, TheCloseBoxKeepsTheSelectionButLeavesTheStartStageAlone) {
  whenShown(dialog, [this] {
    dialog.stageButton(3).click();
    dialog.close();
  });
  dialog.showModal();
  EXPECT_EQ(selection.selected(), 3);
  EXPECT_EQ(startStageChosen, 0);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SelectStage, ShowsTheSelectionItHadLastTime) {
  selection.select(5);
  bool shownChecked = false;
  whenShown(dialog, [&] {
    shownChecked = dialog.stageButton(5).isChecked() && !dialog.stageButton(1).isChecked();
    dialog.close();
  });
  dialog.showModal();
  EXPECT_TRUE(shownChecked);
}

TEST_F(SelectStage, OffersStagesOneToTwentyOneInStepsOfFour) {
  for (int choice = 1; choice <= StageSelection::kChoices; ++choice) {
    EXPECT_EQ(dialog.stageButton(choice).text(), QString("Stage %1").arg(4 * choice - 3));
    EXPECT_EQ(dialog.stageButton(choice).pos(), QPoint(58, 40 * choice));
  }
  EXPECT_EQ(dialog.windowTitle(), "Select a stage");
}

// Whether any pixel of the colour lies in the band of rows top..bottom-1.
bool bandHolds(const QImage& image, int top, int bottom, QRgb color) {
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == color) return true;
    }
  }
  return false;
}

TEST(ScoreList, DrawsTheTableEachTimeItIsShown) {
  ScoreListDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), "List Score");
  EXPECT_EQ(dialog.size(), QSize(276, 444));
  EXPECT_EQ(dialog.okButton().geometry(), QRect(101, 408, 75, 25));

  ScoreTable table;
  table[1] = {"Ann", 13, 2500};
  table[2] = {"Bob", 5, 900};
  table.count = 2;
  bool shownBeforeOk = false;
  whenShown(dialog, [&] {
    shownBeforeOk = dialog.isVisible();
    dialog.okButton().click();
  });
  dialog.showModal(table, 0);

  EXPECT_TRUE(shownBeforeOk);
  EXPECT_FALSE(dialog.isVisible());
  const QImage& drawing = dialog.drawing();
  EXPECT_TRUE(bandHolds(drawing, 10, 38, qRgb(255, 0, 0)));
  EXPECT_TRUE(bandHolds(drawing, 38, 56, qRgb(0, 70, 200)));
  EXPECT_TRUE(bandHolds(drawing, 56, 74, qRgb(0, 0, 0)));
  EXPECT_FALSE(bandHolds(drawing, 74, 444, qRgb(0, 0, 0)));

  table.count = 1;
  whenShown(dialog, [&] { dialog.okButton().click(); });
  dialog.showModal(table, 0);
  EXPECT_FALSE(bandHolds(dialog.drawing(), 56, 74, qRgb(0, 0, 0))) << "the old second row is gone";
}

// Whether the colour lies, channel by channel, on the way from one colour
// to another, give or take the rounding of smoothing.
bool blendOf(QColor pixel, QColor from, QColor to) {
  const int channels[][3] = {{pixel.red(), from.red(), to.red()},
                             {pixel.green(), from.green(), to.green()},
                             {pixel.blue(), from.blue(), to.blue()}};
  // The share of the way taken, from the channel that moves the most.
  double share = 0;
  int widest = 0;
  for (const auto& [value, start, end] : channels) {
    if (std::abs(end - start) > widest) {
      widest = std::abs(end - start);
      share = static_cast<double>(value - start) / (end - start);
    }
  }
  if (share < 0 || share > 1) return false;
  for (const auto& [value, start, end] : channels) {
    if (std::abs(start + share * (end - start) - value) > 2) return false;
  }
  return true;
}

// The letters are smoothed against the dialog's face, so no pale fringe
// of the white they were drawn on shows around them.
TEST(ScoreList, ShowsOnlyTheTextColoursAndTheirBlendsWithTheFace) {
  ScoreListDialog dialog(nullptr);
  // A face of no grey, so that no blend with white can pass for one with it.
  const QColor face(64, 128, 192);
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, face);
  dialog.setPalette(palette);
  ScoreTable table;
  for (int entry = 1; entry <= 20; ++entry) table[entry] = {"Wag@%" + std::to_string(entry), 13, 4294967295u};
  table.count = 20;
  QImage shown;
  whenShown(dialog, [&] {
    shown = dialog.grab(QRect(0, 0, 276, 400)).toImage();
    dialog.okButton().click();
  });
  dialog.showModal(table, 3);

  const QColor texts[] = {QColor(255, 0, 0), QColor(0, 70, 200), QColor(0, 0, 0)};
  int fringe = 0;
  bool textSeen[3] = {};
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QColor pixel = shown.pixelColor(x, y);
      bool blend = false;
      for (int t = 0; t < 3; ++t) {
        blend = blend || blendOf(pixel, face, texts[t]);
        textSeen[t] = textSeen[t] || blendOf(pixel, texts[t], texts[t]);
      }
      if (!blend) ++fringe;
    }
  }
  EXPECT_EQ(fringe, 0);
  for (int t = 0; t < 3; ++t) EXPECT_TRUE(textSeen[t]) << "text colour " << t << " drawn";
}

class About : public ::testing::Test {
 protected:
  About() {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  QColor mailColor() { return dialog.mailLabel().palette().color(QPalette::WindowText); }
  QPoint onTheMail() { return dialog.mailLabel().geometry().center(); }

  AboutDialog dialog{"player@example.org", nullptr};
};

TEST_F(About, TheAddressTurnsBlueUnderThePointerAndBlackOverTheBareDialog) {
  EXPECT_EQ(dialog.windowTitle(), "About");
  EXPECT_EQ(dialog.mailLabel().text(), "player@example.org");
  EXPECT_EQ(dialog.mailLabel().pos(), QPoint(152, 136));
  EXPECT_EQ(dialog.mailLabel().cursor().shape(), Qt::PointingHandCursor);

  QTest::mouseMove(&dialog, onTheMail());
  EXPECT_EQ(mailColor(), QColor(0, 0, 255));
  QTest::mouseMove(&dialog, QPoint(5, 5));
  EXPECT_EQ(mailColor(), QColor(0, 0, 0));
}

TEST_F(About, MovingOverTheOtherLabelsChangesNothing) {
  QTest::mouseMove(&dialog, onTheMail());
  QTest::mouseMove(&dialog, QPoint(40, 26));
  EXPECT_EQ(mailColor(), QColor(0, 0, 255));
}

TEST_F(About, TheColourStaysAsThePointerLeftItAcrossShowings) {
  QTest::mouseMove(&dialog, onTheMail());
  dialog.hide();
  dialog.show();
  EXPECT_EQ(mailColor(), QColor(0, 0, 255));
}

TEST(AboutSize, ALongAddressWidensTheDialogInsteadOfLosingItsEnd) {
  AboutDialog shortAddress("a@b.c", nullptr);
  EXPECT_EQ(shortAddress.size(), QSize(367, 184));
  AboutDialog longAddress("somebody.with.a.very.long.name@mail.example.org", nullptr);
  EXPECT_GE(longAddress.width(), longAddress.mailLabel().geometry().right() + 1);
  EXPECT_EQ(longAddress.height(), 184);
}

}  // namespace
}  // namespace corvane
