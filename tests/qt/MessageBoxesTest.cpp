// Every box the game shows is wide enough for the window manager to show
// its whole caption, and the boxes of start-up wait until the main window
// is on screen, to show centred on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "qt/CaptionWidth.h"
#include "app/MainWindow.h"
#include "qt/QtDesktop.h"

namespace corvane {
namespace {

// The width must hold the caption in the bold title-bar font plus four text heights of room for
// the icon and three buttons the test name counts.
TEST(CaptionWidth, HoldsTheBoldCaptionBesideTheIconAndThreeButtons) {
  QFont bold = QApplication::font("QMdiSubWindowTitleBar");
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  for (const QString& caption : {QStringLiteral("QEL's Corvane"), QStringLiteral("Please input your name")}) {
    EXPECT_GE(captionWidth(caption), metrics.horizontalAdvance(caption) + 4 * metrics.height()) << caption.toStdString();
  }
}

TEST(MessageBoxes, AreAtLeastAsWideAsTheirCaptionNeeds) {
  struct Case {
    const char* what;
    std::function<void(QtDesktop&)> show;
  };
  const Case cases[] = {
      {"a short message", [](QtDesktop& desktop) { desktop.showMessage("Stage 1"); }},
      {"no score", [](QtDesktop& desktop) { desktop.showMessage("No score saved!"); }},
      {"a stage summary", [](QtDesktop& desktop) { desktop.showMessage("Stage 1\rHits: 3\rBonus: 10"); }},
      {"an error", [](QtDesktop& desktop) { desktop.showError("'x' is not a valid integer value"); }},
      {"a warning", [](QtDesktop& desktop) { desktop.showWarning(QStringLiteral("No folder.")); }},
      {"the quit question", [](QtDesktop& desktop) { desktop.askQuitWithoutSaving("Quit?"); }},
      {"the name box", [](QtDesktop& desktop) {
         std::string name;
         desktop.askText("Please input your name", "The max length of the name is 10", name);
       }},
  };
  QWidget owner;
  QtDesktop desktop(owner);
  desktop.ownerShown();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString caption;
    int width = 0;
    // The timer is queued before the box opens. The box's modal loop runs pending events, so this
    // fires while the box is up, reads its caption and width, and closes it so that show returns.
    QTimer::singleShot(0, &owner, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      caption = box->windowTitle();
      width = box->width();
      box->close();
    });
    c.show(desktop);
    // An empty caption would make the width check below meaningless, so it is checked first.
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_GE(width, captionWidth(caption));
  }
}

// Plays in a folder of its own, whose empty word list start-up refuses.
class StartUpMessage : public ::testing::Test {
 protected:
  StartUpMessage() {
    // Opening for writing creates 01.txt empty. With the current folder moved here, start-up reads
    // that empty list and refuses it.
    QFile words(folder_.filePath("01.txt"));
    EXPECT_TRUE(words.open(QIODevice::WriteOnly));
    QDir::setCurrent(folder_.path());
  }
  ~StartUpMessage() override { QDir::setCurrent(startDirectory_); }

 private:
  QTemporaryDir folder_;
  // This is captured when the fixture's members are built, before the constructor body changes the
  // current folder, so the destructor can restore it.
  const QString startDirectory_ = QDir::currentPath();
};

TEST_F(StartUpMessage, WaitsForTheMainWindowAndShowsCentredOnIt) {
  struct Seen {
    QString text;
    bool windowShown;
    QWidget* parent;
    QPoint centre;
  };
  std::vector<Seen> seen;
  MainWindow* shownWindow = nullptr;
  // The watch polls every 5 ms for a modal message box. It records the box's text, whether the
  // main window was visible at that moment, its parent and its centre, and then closes it.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.push_back({box->text(), shownWindow != nullptr && shownWindow->isVisible(), box->parentWidget(),
                    box->geometry().center()});
    box->close();
  });
  watch.start(5);

  MainWindow window(1);
  // About ten polls pass while the window is still hidden; a box seen among them would mean
  // start-up did not wait.
  QTest::qWait(50);
  EXPECT_TRUE(seen.empty()) << "nothing shows before the window";
  // This is set before show so that the watch can judge the window's visibility for any box that
  // appears from here on.
  shownWindow = &window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Waits, up to QTRY_COMPARE's timeout, until exactly one box has been seen.
  QTRY_COMPARE(seen.size(), std::size_t{1});

  EXPECT_EQ(seen[0].text, "File 01.txt invalid!");
  EXPECT_TRUE(seen[0].windowShown);
  EXPECT_EQ(seen[0].parent, &window);
  // The box's centre may lie at most 2 pixels off the window's, counting x and y together.
  const QPoint offCentre = seen[0].centre - window.geometry().center();
  EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();
}

}  // namespace
}  // namespace corvane
