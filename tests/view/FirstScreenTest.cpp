// The first screen teaches what the How to play window teaches: "Press F2 to
// play", each word kind in the field's colour for it with what it does, its
// mark when kinds are marked, the ground's colours, the keys of the menu and
// that capitals count; all of it fits the field above the ground row, no
// piece over another, and every colour shows when it is painted.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <set>

#include "field/SmoothPalette.h"
#include "field/WordKind.h"
#include "view/FirstScreen.h"

namespace corvane {
namespace {

// A look whose colours say which kind asked for them.
Color testColor(std::uint8_t kind) { return rgb(static_cast<std::uint8_t>(20 * kind), 0, 200); }

std::vector<ScreenPiece> screen(bool kindMarks) {
  // The menu is built once and shared by every call. The look has the background (0, 80, 53) and
  // testColor, and only the marks change from call to call.
  static const MainMenu menu;
  return firstScreen(menu, FieldLook{rgb(0, 80, 53), testColor, kindMarks});
}

const ScreenPiece* textPiece(const std::vector<ScreenPiece>& pieces, const QString& text) {
  // Returns the first Text piece with exactly this text, or null. Pieces of other types are passed
  // over, even when their text matches, such as the ground blocks' numbers.
  for (const ScreenPiece& piece : pieces) {
    if (piece.type == ScreenPiece::Type::Text && piece.text == text) return &piece;
  }
  return nullptr;
}

TEST(FirstScreen, InvitesToPressF2AndTellsThatCapitalsCount) {
  const auto pieces = screen(false);
  ASSERT_NE(textPiece(pieces, "Press F2 to play"), nullptr);
  EXPECT_TRUE(textPiece(pieces, "Press F2 to play")->font.bold());
  EXPECT_NE(textPiece(pieces, "Type a word, first character first, to destroy it. Capitals must be typed as capitals."),
            nullptr);
}

TEST(FirstScreen, ShowsEachKindInItsColourWithWhatItDoes) {
  struct Kind {
    const char* name;
    std::uint8_t kind;
    const char* does;
  };
  const Kind kinds[] = {
      {"faller", kFaller, "falls; wears the ground away where it lands"},
      {"fast faller", kFastFaller, "falls faster, worth twice as much"},
      {"rapid faller", kRapidFaller, "falls fastest, worth five times as much"},
      {"glider", kRightGlider, "crosses the field sideways"},
      {"dropper", kRightDropper, "flies across the top and drops fallers"},
      {"riser", kRiser, "climbs from the bottom and launches droppers"},
  };
  // Both settings are checked. There are exactly six KindMark pieces when marks are on and none
  // when they are off.
  for (const bool marks : {false, true}) {
    const auto pieces = screen(marks);
    int markCount = 0;
    for (const ScreenPiece& piece : pieces) markCount += piece.type == ScreenPiece::Type::KindMark;
    EXPECT_EQ(markCount, marks ? 6 : 0);
    for (const Kind& kind : kinds) {
      const ScreenPiece* name = textPiece(pieces, kind.name);
      const ScreenPiece* does = textPiece(pieces, kind.does);
      ASSERT_NE(name, nullptr) << kind.name;
      ASSERT_NE(does, nullptr) << kind.does;
      // The name's colour must equal testColor of that kind, so the screen must ask the look with
      // the kind's own number.
      EXPECT_EQ(name->color, QColor(20 * kind.kind, 0, 200)) << kind.name;
      EXPECT_EQ(name->box.center().y(), does->box.center().y()) << kind.name << " on the row of what it does";
      if (!marks) continue;
      const auto mark = std::find_if(pieces.begin(), pieces.end(), [&](const ScreenPiece& piece) {
        return piece.type == ScreenPiece::Type::KindMark && piece.kind == kind.kind;
      });
      ASSERT_NE(mark, pieces.end()) << kind.name;
      EXPECT_EQ(mark->color, name->color);
      // The mark's right edge must meet the name's left edge exactly, with no gap, and both must
      // be centred on one row.
      EXPECT_EQ(mark->box.right(), name->box.left()) << kind.name << ": the mark stands before the name";
      EXPECT_EQ(mark->box.center().y(), name->box.center().y());
    }
  }
}

TEST(FirstScreen, ShowsEveryGroundLevelInItsColourAndTheKeysOfTheMenu) {
  const auto pieces = screen(false);
  const QColor levels[] = {{255, 255, 0}, {40, 200, 40}, {30, 150, 200}, {50, 50, 200},
                           {150, 30, 200}, {250, 100, 200}, {255, 255, 255}};
  std::vector<const ScreenPiece*> blocks;
  for (const ScreenPiece& piece : pieces) {
    if (piece.type == ScreenPiece::Type::GroundBlock) blocks.push_back(&piece);
  }
  ASSERT_EQ(blocks.size(), 7u);
  // The blocks must come in order, numbered 1 to 7, from yellow through to white.
  for (int level = 1; level <= 7; ++level) {
    EXPECT_EQ(blocks[level - 1]->text, QString::number(level));
    EXPECT_EQ(blocks[level - 1]->color, levels[level - 1]) << "level " << level;
  }
  EXPECT_NE(textPiece(pieces,
                      "Ground: a cell's colour counts the fallers it can still take, yellow 1 to white 7. The game is "
                      "over when the last cell falls; long words of the harder kinds rebuild cells."),
            nullptr);

  const std::pair<const char*, const char*> keys[] = {
      {"F2", "new game"},     {"Shift+F2", "practise weak keys"}, {"Ctrl+F2", "practise missed words"},
      {"F3", "start stage"},      {"Pause, F4", "pause"},
      {"Ctrl+C", "close the game"}, {"Ctrl+L", "score list"}, {"Ctrl+1, Ctrl+2, Ctrl+3", "zoom"},
      {"F11", "full screen"}, {"Ctrl+M", "sound on or off"}, {"F1", "help"},
      {"Shift+F1", "how to play"}};
  for (const auto& [key, does] : keys) {
    const ScreenPiece* keyPiece = textPiece(pieces, key);
    const ScreenPiece* doesPiece = textPiece(pieces, does);
    ASSERT_NE(keyPiece, nullptr) << key;
    ASSERT_NE(doesPiece, nullptr) << does;
    // Each key shares its top edge with what it does and stands to the left of it.
    EXPECT_EQ(keyPiece->box.top(), doesPiece->box.top()) << key;
    EXPECT_LT(keyPiece->box.left(), doesPiece->box.left()) << key;
  }
}

TEST(FirstScreen, FitsAboveTheGroundRowWithNoPieceOverAnother) {
  const auto pieces = screen(true);
  // The field is 792 x 500 game pixels and the area kept here ends at 480. So no piece may reach
  // into the ground row below that.
  const QRectF aboveTheGround(0, 0, 792, 480);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const ScreenPiece& piece = pieces[i];
    EXPECT_TRUE(aboveTheGround.contains(piece.box)) << piece.text.toStdString();
    if (piece.type == ScreenPiece::Type::Text) {
      // The text as the font lays it out in its box takes no more room.
      const QRectF needed = QFontMetricsF(piece.font).boundingRect(piece.box, piece.flags, piece.text);
      EXPECT_LE(needed.width(), piece.box.width() + 0.5) << piece.text.toStdString();
      EXPECT_LE(needed.height(), piece.box.height() + 0.5) << piece.text.toStdString();
    }
    // Each pair of pieces is compared once, and even boxes that only touch count as overlapping.
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      EXPECT_FALSE(piece.box.intersects(pieces[j].box))
          << piece.text.toStdString() << " and " << pieces[j].text.toStdString();
    }
  }
}

TEST(FirstScreen, PaintsEveryColourItShows) {
  QImage image(792 * 2, 500 * 2, QImage::Format_RGB32);
  image.fill(QColor(0, 80, 53));
  QPainter painter(&image);
  // The pieces are painted at twice the size with the smooth colours and marks on, over the same
  // background as the look.
  painter.scale(2, 2);
  const MainMenu menu;
  const auto smoothColor = [](std::uint8_t kind) { return smoothKindColor(*visualKind(kind)); };
  const auto pieces = firstScreen(menu, FieldLook{rgb(0, 80, 53), smoothColor, true});
  paintScreenPieces(painter, pieces);
  painter.end();

  std::set<QRgb> painted;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) painted.insert(image.pixel(x, y));
  }
  // Every piece's colour must appear among the painted pixels. This catches a piece that is hidden
  // or drawn in a colour other than its own.
  for (const ScreenPiece& piece : pieces) {
    EXPECT_TRUE(painted.count(piece.color.rgb())) << piece.text.toStdString() << " " << piece.color.name().toStdString();
  }
}

}  // namespace
}  // namespace corvane
