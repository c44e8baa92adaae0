// A character composed by the desktop's input method (a dead key, AltGr, a
// compose sequence) reaches the game as the one code-page byte it makes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTimer>

#include "app/MainWindow.h"

namespace corvane {
namespace {

// Plays in a folder of its own whose word list holds one French word.
class ComposedTyping : public ::testing::Test {
 protected:
  ComposedTyping() {
    QFile words(folder_.filePath("01.txt"));
    EXPECT_TRUE(words.open(QIODevice::WriteOnly));
    words.write("\xC3\xA9t\xC3\xA9\n");  // "été" in UTF-8
    words.close();
    QDir::setCurrent(folder_.path());
  }
  ~ComposedTyping() override { QDir::setCurrent(startDirectory_); }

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
  MainWindow window(1, 1);
  startGame(window);
  GameState& state = window.game().state;
  ASSERT_EQ(state.slot(1).text, "\xE9t\xE9");

  QInputMethodEvent composed;
  composed.setCommitString(QString::fromUtf8("\xC3\xA9"));
  QApplication::sendEvent(&window, &composed);

  EXPECT_EQ(state.target, 1);
  EXPECT_EQ(state.typedCount, 1);
}

}  // namespace
}  // namespace corvane
