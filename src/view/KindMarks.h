#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <cstdint>

namespace corvane {

// A small shape in the character cell before a word that tells its kind
// without its colour: down triangles for the fallers, one, two or three by
// speed; a triangle pointing the way a glider moves; the same with a drop
// beneath it for a dropper; an up triangle for a riser. Drawn in field
// units: wordTopLeft is the word's top-left corner, the cell is the 8 × 12
// box to its left. Kinds without a mark (empty, gone) draw nothing.
void paintKindMark(QPainter& painter, std::uint8_t kind, QPointF wordTopLeft, const QColor& color);

}  // namespace corvane
