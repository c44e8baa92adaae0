// A character composed by the desktop's input method (a dead key, AltGr, a
// compose sequence) or typed on a layout of another alphabet reaches the
// game as the one character it makes, and types words of any alphabet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTimer>

#include "app/MainWindow.h"
#include "field/WordKind.h"

namespace corvane {
namespace {

// Plays in a folder of its own whose word list holds one word.
class ComposedTyping : public ::testing::Test {
 protected:
  ComposedTyping() { QDir::setCurrent(folder_.path()); }
  ~ComposedTyping() override { QDir::setCurrent(startDirectory_); }

  void writeWord(const QByteArray& word) {
    QFile words(folder_.filePath("01.txt"));
    EXPECT_TRUE(words.open(QIODevice::WriteOnly));
    words.write(word + "\n");
  }

  static void commit(MainWindow& window, const QString& text) {
    QInputMethodEvent composed;
    composed.setCommitString(text);
    QApplication::sendEvent(&window, &composed);
  }

  static void press(MainWindow& window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&window, &event);
  }

  // New Game, a name in the box, OK on the stage's message, and the first
  // word on the field.
  void startGame(MainWindow& window) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
      QWidget* box = QApplication::activeModalWidget();
      if (auto* nameBox = qobject_cast<QInputDialog*>(box)) nameBox->setTextValue("Ann");
      if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->accept();
    });
    answer.start(10);
    window.game().menu.newGame.click();
    answer.stop();
    window.game().produceTimer.fire();
  }

 private:
  QTemporaryDir folder_;
  const QString startDirectory_ = QDir::currentPath();
};

TEST_F(ComposedTyping, ACommittedAccentedLetterLocksTheWordItStarts) {
  writeWord("\xC3\xA9t\xC3\xA9");  // "été" in UTF-8
  MainWindow window(1, 1);
  startGame(window);
  GameState& state = window.game().state;
  ASSERT_EQ(state.slot(1).text, "été");

  commit(window, QString::fromUtf8("\xC3\xA9"));

  EXPECT_EQ(state.target, 1);
  EXPECT_EQ(state.typedCount, 1);
}

// A Polish word: ż from a compose sequence committed as z and a combining
// dot, ó from a dead key, ł by AltGr, w a plain key.
TEST_F(ComposedTyping, APolishWordIsTypedWithComposedKeys) {
  writeWord("żółw");
  MainWindow window(1, 1);
  startGame(window);
  GameState& state = window.game().state;
  ASSERT_TRUE(state.slot(1).text == "żółw" || state.slot(1).text == "Żółw") << state.slot(1).text;

  // The producer may have given the word its capital.
  commit(window, state.slot(1).text.starts_with("Ż") ? QString::fromUtf8("Z\u0307") : QString::fromUtf8("z\u0307"));
  commit(window, QString::fromUtf8("ó"));
  press(window, Qt::Key_unknown, Qt::ControlModifier | Qt::AltModifier, QString::fromUtf8("ł"));
  press(window, Qt::Key_W, Qt::NoModifier, "w");

  EXPECT_EQ(state.hits, 1);
  EXPECT_EQ(state.slot(1).kind, kGone);
}

// A Ukrainian word typed on a Cyrillic layout.
TEST_F(ComposedTyping, AUkrainianWordIsTypedOnACyrillicLayout) {
  writeWord("їжак");
  MainWindow window(1, 1);
  startGame(window);
  GameState& state = window.game().state;
  const std::string word = state.slot(1).text;
  ASSERT_TRUE(word == "їжак" || word == "Їжак") << word;

  const QString letters = QString::fromStdString(word);
  for (const QChar letter : letters) press(window, Qt::Key_unknown, Qt::NoModifier, QString(letter));
  EXPECT_EQ(state.hits, 1);
  EXPECT_EQ(state.slot(1).kind, kGone);
}

}  // namespace
}  // namespace corvane
