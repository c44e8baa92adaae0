// The dialogs behave as the player expects: the stage choice survives every
// showing and only OK makes it the start stage, the score list draws the
// table, and the mail address lights up under the pointer.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "ui/AboutDialog.h"
#include "ui/ScoreListDialog.h"
#include "ui/SeeThroughImage.h"
#include "ui/StageDialog.h"

namespace corvane {
namespace {

// Runs what the player does once the modal dialog is up.
template <typename Action>
void whenShown(QWidget& dialog, Action action) {
  // A zero-delay timer fires on the next pass of the event loop, so the action runs only once
  // showModal is waiting; with the dialog as context, the timer is dropped if the dialog goes
  // first.
  QTimer::singleShot(0, &dialog, action);
}

class SelectStage : public ::testing::Test {
 protected:
  StageSelection selection;
  int startStageChosen = 0;
  // The callback counts how often a start stage was confirmed, so each test can tell OK from
  // closing.
  StageDialog dialog{selection, [this] { ++startStageChosen; }, nullptr};
};

TEST_F(SelectStage, OkMakesTheSelectedStageTheStartStage) {
  whenShown(dialog, [this] {
    dialog.stageButton(4).click();
    dialog.okButton().click();
  });
  dialog.showModal();
  EXPECT_EQ(selection.selected(), 4);
  // Choice 4 gives stage 4 × 4 − 3 = 13, by the same rule the button labels follow.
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

// Closing keeps the clicked choice but never confirms it: the callback is not called.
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

// Shows the dialog with a choice made beforehand and reads the buttons while it is up.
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
    // Choice n is labelled Stage 4n − 3, so choice 1 is Stage 1 and each next one is four stages
    // on; buttons sit 40 pixels apart at x 58.
    EXPECT_EQ(dialog.stageButton(choice).text(), QString("Stage %1").arg(4 * choice - 3));
    EXPECT_EQ(dialog.stageButton(choice).pos(), QPoint(58, 40 * choice));
  }
  EXPECT_EQ(dialog.windowTitle(), "Select a stage");
}

// Whether any pixel of the colour lies in the band of rows top..bottom-1.
bool bandHolds(const QImage& image, int top, int bottom, QRgb color) {
  // Scans the whole width of each row and stops at the first pixel of that exact colour.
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
  // Rows are filled from index 1 and count tells the dialog how many to draw.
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
  // The bands are 28 and then 18 pixels high; black stops at row 74, just after the second row.
  EXPECT_TRUE(bandHolds(drawing, 10, 38, qRgb(255, 0, 0)));
  EXPECT_TRUE(bandHolds(drawing, 38, 56, qRgb(0, 70, 200)));
  EXPECT_TRUE(bandHolds(drawing, 56, 74, qRgb(0, 0, 0)));
  EXPECT_FALSE(bandHolds(drawing, 74, 444, qRgb(0, 0, 0)));

  // The table shrinks before the second showing; if the old drawing were kept, the second row's
  // black would still be there.
  table.count = 1;
  whenShown(dialog, [&] { dialog.okButton().click(); });
  dialog.showModal(table, 0);
  EXPECT_FALSE(bandHolds(dialog.drawing(), 56, 74, qRgb(0, 0, 0))) << "the old second row is gone";
}

TEST(SeeThroughImage, OnlyWhiteBecomesTransparent) {
  QImage image(2, 1, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(255, 255, 255));
  // The match is exact: a pixel one step from white stays fully opaque.
  image.setPixel(1, 0, qRgb(254, 255, 255));
  const QImage result = withWhiteSeeThrough(image);
  EXPECT_EQ(qAlpha(result.pixel(0, 0)), 0);
  EXPECT_EQ(result.pixel(1, 0), qRgba(254, 255, 255, 255));
}

class About : public ::testing::Test {
 protected:
  About() {
    dialog.show();
    // Waits until the window is exposed so the mouse moves below reach a shown dialog.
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
  // A point off every label turns the address black again.
  QTest::mouseMove(&dialog, QPoint(5, 5));
  EXPECT_EQ(mailColor(), QColor(0, 0, 0));
}

TEST_F(About, MovingOverTheOtherLabelsChangesNothing) {
  QTest::mouseMove(&dialog, onTheMail());
  // Passing over another label is not the bare dialog, so the address keeps the colour it had.
  QTest::mouseMove(&dialog, QPoint(40, 26));
  EXPECT_EQ(mailColor(), QColor(0, 0, 255));
}

// Hiding and showing again does not reset the colour.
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
  // QRect::right is the last pixel inside the label, so the width must reach one past it to show
  // the whole address.
  EXPECT_GE(longAddress.width(), longAddress.mailLabel().geometry().right() + 1);
  // Only the width grows; the height stays as for a short address.
  EXPECT_EQ(longAddress.height(), 184);
}

}  // namespace
}  // namespace corvane
