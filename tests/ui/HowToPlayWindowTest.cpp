// Shift+F1 opens the How to play window beside a running game: it invites
// the player to press F2, shows each word kind in its field colour with what
// it does, each ground level in its colour, the keys the menu answers to,
// and that capitals count.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <map>

#include "ui/HowToPlayWindow.h"
#include "ui/MainWindow.h"

namespace corvane {
namespace {

// The colour each piece of text is written in, by its text.
std::map<QString, QColor> textColours(const QTextDocument& document) {
  std::map<QString, QColor> colours;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
      const QTextFragment fragment = piece.fragment();
      colours[fragment.text()] = fragment.charFormat().foreground().color();
    }
  }
  return colours;
}

// The background of each table cell, by the cell's text.
std::map<QString, QColor> cellBackgrounds(const QTextDocument& document) {
  std::map<QString, QColor> backgrounds;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    const QTextTable* table = cursor.currentTable();
    if (table == nullptr) continue;
    const QTextTableCell cell = table->cellAt(cursor);
    backgrounds[block.text().trimmed()] = cell.format().background().color();
  }
  return backgrounds;
}

TEST(HowToPlay, ShiftF1OpensItBesideTheGame) {
  MainWindow window(1);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
  auto* howTo = window.findChild<HowToPlayWindow*>();
  ASSERT_NE(howTo, nullptr);
  EXPECT_TRUE(howTo->isVisible());
  EXPECT_EQ(howTo->windowTitle(), "How to play");
  EXPECT_FALSE(howTo->isModal()) << "the game goes on beside it";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  howTo->close();
  window.game().menu.howToPlay.click();
  EXPECT_TRUE(howTo->isVisible());
  EXPECT_EQ(window.findChildren<HowToPlayWindow*>().size(), 1) << "the one window shows again";
}

TEST(HowToPlay, TeachesTheKindsTheGroundTheKeysAndCapitals) {
  MainMenu menu;
  HowToPlayWindow howTo(menu, nullptr);
  QTextDocument document;
  document.setHtml(howTo.lesson().text());
  const QString text = document.toPlainText();
  EXPECT_TRUE(text.startsWith("Press F2 to play")) << text.toStdString();
  EXPECT_TRUE(text.contains("Capitals must be typed as capitals."));

  struct Kind {
    const char* name;
    QColor colour;
    const char* does;
  };
  const Kind kinds[] = {
      {"faller", QColor(255, 255, 255), "falls; wears the ground away where it lands"},
      {"fast faller", QColor(250, 180, 40), "falls faster, worth twice as much"},
      {"rapid faller", QColor(250, 250, 130), "falls fastest, worth five times as much"},
      {"glider", QColor(250, 170, 170), "crosses the field sideways"},
      {"dropper", QColor(150, 250, 100), "flies across the top and drops fallers"},
      {"riser", QColor(60, 190, 250), "climbs from the bottom and launches droppers"},
  };
  const auto colours = textColours(document);
  for (const Kind& kind : kinds) {
    ASSERT_TRUE(colours.count(kind.name)) << kind.name;
    EXPECT_EQ(colours.at(kind.name), kind.colour) << kind.name;
    EXPECT_TRUE(text.contains(kind.does)) << kind.does;
  }

  const QColor levels[] = {{255, 255, 0}, {40, 200, 40}, {30, 150, 200}, {50, 50, 200},
                           {150, 30, 200}, {250, 100, 200}, {255, 255, 255}};
  const auto backgrounds = cellBackgrounds(document);
  for (int level = 1; level <= 7; ++level) {
    const QString label = QString::number(level);
    ASSERT_TRUE(backgrounds.count(label)) << level;
    EXPECT_EQ(backgrounds.at(label), levels[level - 1]) << "ground level " << level;
  }

  for (const char* keys : {"F2", "F3", "Pause, F4", "Ctrl+C", "Ctrl+L", "Ctrl+1, Ctrl+2, Ctrl+3", "F11", "Ctrl+M",
                           "F1", "Shift+F1"}) {
    EXPECT_TRUE(backgrounds.count(keys)) << keys << " in a cell of its own";
  }
}

}  // namespace
}  // namespace corvane
