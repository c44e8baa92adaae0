/*
 * Draws on a QImage in one of two layouts. The grid layout keeps an 8-bit indexed image whose
 * palette grows on demand, and it sets glyph pixels directly from GlyphMasks. The proportional
 * layout uses a 32-bit image and QPainter. Every draw reports the rectangle it touched through
 * notify, or an empty rectangle while suspended. The font setters rebuild the font; in the grid
 * layout they also drop the glyph masks, so the glyphs are measured again at the new size.
 */
#include "qt/QImageCanvas.h"

#include <QFontMetrics>
#include <algorithm>
#include <QPainter>

#include "toolkit/text/Utf8Text.h"
#include "qt/Fonts.h"
#include "qt/QtText.h"

namespace corvane {

// The field keeps one byte a pixel: it shows a handful of colours, and a
// quarter of the memory keeps start-up light.
QImageCanvas::QImageCanvas(int width, int height, TextLayout layout)
    : image_(width, height, layout == TextLayout::Grid ? QImage::Format_Indexed8 : QImage::Format_RGB32),
      layout_(layout) {
  if (layout_ == TextLayout::Grid) {
    // Goes through paletteIndex so that white gets a palette entry before anything is drawn.
    image_.fill(paletteIndex(rgb(255, 255, 255)));
  } else {
    image_.fill(Qt::white);
  }
  updateFont();
}

// A known colour reuses its entry, and a new one takes the next free entry until kPaletteSize are
// in use. After that, the nearest existing entry is used.
std::uint8_t QImageCanvas::paletteIndex(Color color) {
  const QRgb wanted = qRgb(color.r, color.g, color.b);
  const auto known = std::find(palette_.begin(), palette_.end(), wanted);
  if (known != palette_.end()) return static_cast<std::uint8_t>(known - palette_.begin());
  if (palette_.size() < kPaletteSize) {
    palette_.push_back(wanted);
    image_.setColorCount(static_cast<int>(palette_.size()));
    image_.setColor(static_cast<int>(palette_.size() - 1), wanted);
    return static_cast<std::uint8_t>(palette_.size() - 1);
  }
  // Squared RGB distance: (255,0,0) against (250,10,0) gives 25 + 100 + 0 = 125.
  const auto distance = [wanted](QRgb other) {
    const int r = qRed(other) - qRed(wanted), g = qGreen(other) - qGreen(wanted), b = qBlue(other) - qBlue(wanted);
    return r * r + g * g + b * b;
  };
  const auto nearest = std::min_element(palette_.begin(), palette_.end(),
                                        [&distance](QRgb a, QRgb b) { return distance(a) < distance(b); });
  return static_cast<std::uint8_t>(nearest - palette_.begin());
}

void QImageCanvas::makeSeeThrough(Color color) {
  seeThrough_ = color;
  // Converted to 32-bit ARGB so that each pixel can hold an alpha; every pixel of the see-through
  // colour then becomes fully transparent.
  image_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRgb seeThrough = qRgb(color.r, color.g, color.b);
  for (int y = 0; y < image_.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::replace(line, line + image_.width(), seeThrough, qRgba(0, 0, 0, 0));
  }
}

void QImageCanvas::fill(const QRect& area, Color color) {
  const QRect inside = area.intersected(image_.rect());
  if (inside.isEmpty()) return;
  if (layout_ != TextLayout::Grid) {
    QPainter painter(&image_);
    // Source mode writes the colour as it is, so a transparent fill clears the pixels rather than
    // blending over them, keeping the see-through colour see-through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(inside, color == seeThrough_ ? QColor(Qt::transparent) : toQColor(color));
    return;
  }
  const std::uint8_t index = paletteIndex(color);
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    // One byte per pixel, so each row of the area is a plain byte fill with the index.
    std::fill_n(image_.scanLine(y) + inside.left(), inside.width(), index);
  }
}

void QImageCanvas::setFontName(const std::string& name) {
  fontName_ = name;
  updateFont();
}

void QImageCanvas::setFontSize(int points) {
  fontSize_ = points;
  updateFont();
}

void QImageCanvas::setFontBold(bool bold) {
  bold_ = bold;
  updateFont();
}

// A grid cell is one font size wide and one and a half high: 8 x 12 pixels
// for the field's size 8. The glyphs are measured when first drawn: that
// is work start-up can do without.
void QImageCanvas::updateFont() {
  if (layout_ == TextLayout::Grid) {
    // Integer halving: size 9 gives a 13-pixel font.
    font_ = gridFont(fontSize_ * 3 / 2);
    // Dropped so that the next grid draw measures the glyphs in the new font.
    glyphs_.reset();
  } else {
    font_ = desktopFont(fromGameText(fontName_), pointsToPixels(fontSize_));
    font_.setBold(bold_);
  }
}

void QImageCanvas::drawRectangle(int left, int top, int right, int bottom) {
  // right and bottom are exclusive: (0, 0, 10, 5) covers pixel columns 0 to 9 and rows 0 to 4.
  const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
  if (area.isEmpty()) return;
  if (suspended_) {
    // While suspended nothing is drawn, but an empty area is still reported to the listener.
    notify(QRect());
    return;
  }
  // The fill comes first, so the one-pixel border in the pen colour is drawn over it.
  if (brushStyle_ == BrushStyle::Solid) fill(area, brushColor_);
  fill(QRect(area.left(), area.top(), area.width(), 1), penColor_);
  fill(QRect(area.left(), area.bottom(), area.width(), 1), penColor_);
  fill(QRect(area.left(), area.top(), 1, area.height()), penColor_);
  fill(QRect(area.right(), area.top(), 1, area.height()), penColor_);
  notify(area);
}

void QImageCanvas::drawText(int x, int y, const std::string& text) {
  if (text.empty()) return;
  if (suspended_) {
    notify(QRect());
    return;
  }
  if (brushStyle_ == BrushStyle::Solid) {
    // The grid height is one cell, and the proportional height is the font's line height.
    const int height = layout_ == TextLayout::Grid ? fontSize_ * 3 / 2 : QFontMetrics(font_).height();
    fill(QRect(x, y, textWidth(text), height), brushColor_);
  }
  if (layout_ == TextLayout::Grid) {
    drawGridText(x, y, text);
  } else {
    drawProportionalText(x, y, text);
  }
}

GlyphMasks& QImageCanvas::gridGlyphs() {
  // Built on the first grid draw after a font change, with cells one font size wide and one and a
  // half high.
  if (!glyphs_) glyphs_.emplace(font_, fontSize_, fontSize_ * 3 / 2);
  return *glyphs_;
}

// Sets each character's pixels straight in the image: the field draws
// hundreds of words every tick. Only a word at the field's edge needs each
// pixel checked.
void QImageCanvas::drawGridText(int x, int y, const std::string& text) {
  GlyphMasks& glyphs = gridGlyphs();
  const std::uint8_t color = paletteIndex(fontColor_);
  uchar* const bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  // Each character is read once; its glyph is found (or measured) before
  // any pixel is set, so that the reach covers every character of the text.
  cellGlyphs_.clear();
  for (std::size_t at = 0; at < text.size();) cellGlyphs_.push_back(&glyphs.pixels(nextCharacter(text, at)));
  const QRect& reach = glyphs.reach();
  // The box runs from the first cell's reach to the last's. With 3 cells of size 8 and a reach 9
  // wide, it is 24 - 8 + 9 = 25 pixels wide.
  const QRect touched(x + reach.left(), y + reach.top(),
                      static_cast<int>(cellGlyphs_.size()) * fontSize_ - fontSize_ + reach.width(), reach.height());
  // When the whole box lies inside the image, the per-pixel bounds check is skipped.
  const bool inside = image_.rect().contains(touched);
  const int width = image_.width();
  const int height = image_.height();
  int cellX = x;
  for (const std::vector<QPoint>* cell : cellGlyphs_) {
    for (const QPoint& offset : *cell) {
      const int pixelX = cellX + offset.x();
      const int pixelY = y + offset.y();
      if (inside || (pixelX >= 0 && pixelY >= 0 && pixelX < width && pixelY < height)) {
        // Indexed image: the byte for a pixel sits at its row times the stride, plus its x.
        bits[pixelY * stride + pixelX] = color;
      }
    }
    // Fixed pitch: each character advances exactly one font size.
    cellX += fontSize_;
  }
  notify(touched);
}

void QImageCanvas::drawProportionalText(int x, int y, const std::string& text) {
  const QFontMetrics metrics(font_);
  const QString glyphs = fromGameText(text);
  QPainter painter(&image_);
  painter.setFont(font_);
  painter.setPen(toQColor(fontColor_));
  painter.drawText(QPoint(x, y + metrics.ascent()), glyphs);
  // notifyText widens the reported box, since glyphs can overhang the font's box.
  notifyText(QRect(x, y, metrics.horizontalAdvance(glyphs), metrics.height()), metrics);
}

int QImageCanvas::textWidth(const std::string& text) const {
  // characterCount counts decoded characters, not bytes, matching the one-cell advance per
  // character in drawGridText.
  if (layout_ == TextLayout::Grid) return static_cast<int>(characterCount(text)) * fontSize_;
  return QFontMetrics(font_).horizontalAdvance(fromGameText(text));
}

// Accents, italics and wide glyphs reach a little past the font's box.
void QImageCanvas::notifyText(const QRect& box, const QFontMetrics& metrics) const {
  // Half a line on each side: a 16-pixel line widens the box by 8 pixels all round.
  const int margin = metrics.height() / 2;
  notify(box.adjusted(-margin, -margin, margin, margin));
}

void QImageCanvas::notify(const QRect& area) const {
  // Without a listener set, draws go unreported.
  if (painted_) painted_(area);
}

}  // namespace corvane
