#include "qt/GlyphMasks.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "toolkit/Cp1252.h"

namespace corvane {

GlyphMasks::GlyphMasks(const QFont& font, int cellWidth, int cellHeight) {
  // A sheet with a cell of margin on every side catches accents above the
  // box and glyphs wider than their cell.
  const QPoint origin(cellWidth, cellHeight);
  QImage sheet(3 * cellWidth, 3 * cellHeight, QImage::Format_RGB32);
  const int ascent = QFontMetrics(font).ascent();
  for (int character = 0; character < 256; ++character) {
    sheet.fill(Qt::black);
    {
      QPainter painter(&sheet);
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      painter.setFont(font);
      painter.setPen(Qt::white);
      const char32_t glyph = cp1252ToUnicode(static_cast<unsigned char>(character));
      painter.drawText(origin + QPoint(0, ascent), QString::fromUcs4(&glyph, 1));
    }
    for (int y = 0; y < sheet.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
      for (int x = 0; x < sheet.width(); ++x) {
        if (line[x] != qRgb(0, 0, 0)) {
          const QPoint offset = QPoint(x, y) - origin;
          masks_[static_cast<std::size_t>(character)].push_back(offset);
          reach_ |= QRect(offset, QSize(1, 1));
        }
      }
    }
  }
}

}  // namespace corvane
