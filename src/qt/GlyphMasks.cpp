/*
 * Measures glyphs by drawing each one, white on black and without antialiasing, on a reusable
 * scratch sheet, then recording the lit pixels as offsets from the cell's corner. Every
 * measurement also widens the shared reach.
 */
#include "qt/GlyphMasks.h"

#include <QFontMetrics>
#include <QPainter>

namespace corvane {

// A sheet with a cell of margin on every side catches accents above the box
// and glyphs wider than their cell.
GlyphMasks::GlyphMasks(const QFont& font, int cellWidth, int cellHeight)
    : font_(font),
      sheet_(3 * cellWidth, 3 * cellHeight, QImage::Format_RGB32),
      origin_(cellWidth, cellHeight),
      ascent_(QFontMetrics(font).ascent()) {
  // Runs in the constructor's body, after every member, reach_ included, has been built, as
  // measure needs.
  for (std::size_t byte = 0; byte < firstMeasured_.size(); ++byte) {
    firstMeasured_[byte] = measure(static_cast<char32_t>(byte));
  }
}

std::vector<QPoint> GlyphMasks::measure(char32_t character) {
  // Cleared each time, since the same sheet is reused for every character.
  sheet_.fill(Qt::black);
  {
    QPainter painter(&sheet_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(Qt::white);
    // drawText takes a baseline point, so adding the ascent puts the top of the font's box at the
    // cell's corner.
    painter.drawText(origin_ + QPoint(0, ascent_), QString::fromUcs4(&character, 1));
  }
  std::vector<QPoint> mask;
  for (int y = 0; y < sheet_.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(sheet_.constScanLine(y));
    for (int x = 0; x < sheet_.width(); ++x) {
      // Any pixel that is not black counts as part of the glyph.
      if (line[x] != qRgb(0, 0, 0)) {
        const QPoint offset = QPoint(x, y) - origin_;
        mask.push_back(offset);
        // Uniting a 1 x 1 rect into reach_ grows it to bound every pixel set so far, across all
        // characters.
        reach_ |= QRect(offset, QSize(1, 1));
      }
    }
  }
  return mask;
}

}  // namespace corvane
