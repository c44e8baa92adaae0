// The name prompt shows the name it is offered selected: Enter keeps it, the
// first key typed replaces it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "qt/QtDesktop.h"

namespace corvane {
namespace {

// Answers the prompt that is up with these keys and tells what it showed
// selected first.
std::string answerPrompt(QtDesktop& desktop, QWidget& owner, std::string& name, const QString& keys) {
  QString selected;
  QTimer::singleShot(0, &owner, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    selected = edit->selectedText();
    // Typed as a keyboard of any layout types: the key's text, whatever the key.
    for (const QChar key : keys) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(key), Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_TRUE(desktop.askText("Please input your name", "The max length of the name is 10", name));
  return selected.toStdString();
}

TEST(NamePrompt, OffersTheLastNameSelected) {
  QWidget owner;
  QtDesktop desktop(owner);
  std::string name = "Ann";
  EXPECT_EQ(answerPrompt(desktop, owner, name, QString()), "Ann");
  EXPECT_EQ(name, "Ann") << "Enter keeps it";
  EXPECT_EQ(answerPrompt(desktop, owner, name, "Bob"), "Ann");
  EXPECT_EQ(name, "Bob") << "typing replaces it";
  EXPECT_EQ(answerPrompt(desktop, owner, name, QString::fromUtf8("Ярослава")), "Bob");
  EXPECT_EQ(name, "Ярослава") << "a name in any alphabet";
  EXPECT_EQ(answerPrompt(desktop, owner, name, QString()), "Ярослава");
}

}  // namespace
}  // namespace corvane
