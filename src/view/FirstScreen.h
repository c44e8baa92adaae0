#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/menus/MainMenu.h"
#include "toolkit/Color.h"

namespace corvane {

// The field's background, the colours it shows its words in, and whether it
// marks their kinds with shapes.
struct FieldLook {
  Color background;
  std::function<Color(std::uint8_t kind)> kindColor;
  bool kindMarks = false;
};

// The classic field's look: its own colours, no marks.
FieldLook classicFieldLook();
// The smooth view's look: its palette, with or without kind marks.
FieldLook smoothFieldLook(bool kindMarks);

// One thing the first screen shows, in field units (the field is 792 × 500):
// a text in its font and colour, placed in its box as aligned and wrapped
// there; a ground block in its colour with its level written in it; or a
// word kind's mark, in the box before the kind's name.
struct ScreenPiece {
  enum class Type { Text, GroundBlock, KindMark };
  Type type;
  QRectF box;
  QString text;
  QColor color;
  QFont font;
  int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
  std::uint8_t kind = 0;
};

// What the field shows before the first game and between games: "Press F2
// to play", the word kinds in their colours with what each does, the
// ground's colours, the keys of the menu, and that capitals count. It lies
// above the ground row.
std::vector<ScreenPiece> firstScreen(const MainMenu& menu, const FieldLook& look);

// Paints the pieces with the painter in field units: the caller scales the
// painter to the field's size on the screen.
void paintScreenPieces(QPainter& painter, const std::vector<ScreenPiece>& pieces);

}  // namespace corvane
