// The question asked when closing cannot save the high scores quits on
// Enter, stays on Escape or its close box, and tries again on its button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "qt/QtDesktop.h"

namespace corvane {
namespace {

// Compares the button's whole text, mnemonic ampersand included, and returns the first match, or
// nullptr when no button has that text.
QAbstractButton* buttonCalled(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

TEST(QuitQuestion, EachAnswerComesFromItsKeyOrButton) {
  struct Case {
    const char* what;
    std::function<void(QMessageBox&)> answer;
    QuitAnswer expected;
  };
  const Case cases[] = {
      {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, QuitAnswer::QuitWithoutSaving},
      {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, QuitAnswer::Stay},
      {"the close box", [](QMessageBox& box) { box.close(); }, QuitAnswer::Stay},
      {"Try again", [](QMessageBox& box) { buttonCalled(box, "&Try again")->click(); }, QuitAnswer::TryAgain},
      {"Stay", [](QMessageBox& box) { buttonCalled(box, "&Stay")->click(); }, QuitAnswer::Stay},
      {"Quit without saving", [](QMessageBox& box) { buttonCalled(box, "&Quit without saving")->click(); },
       QuitAnswer::QuitWithoutSaving},
  };
  QWidget owner;
  QtDesktop desktop(owner);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString shownText;
    // A zero-delay single shot runs only once an event loop turns, and that is the loop of the
    // modal box while askQuitWithoutSaving waits, so the box is then the active modal widget.
    QTimer::singleShot(0, &owner, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // A fatal assertion here leaves only this lambda, not the test.
      ASSERT_NE(box, nullptr);
      // The text is kept before answering because the box is gone once answered.
      shownText = box->text();
      c.answer(*box);
    });
    EXPECT_EQ(desktop.askQuitWithoutSaving("Not saved.\rQuit?"), c.expected);
    // The carriage return in the question is shown as a newline.
    EXPECT_EQ(shownText, "Not saved.\nQuit?");
  }
}

}  // namespace
}  // namespace corvane
