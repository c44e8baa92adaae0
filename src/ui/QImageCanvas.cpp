/*
 * Implements the game's drawing surface on an RGB32 QImage that starts white. Each drawing call
 * paints into the image and then reports the changed rectangle through the painted callback, so a
 * view can repaint only that part. Text comes in two layouts: the grid layout stamps prebuilt
 * glyph pixels into fixed-width cells, and the proportional layout paints with a desktop font. The
 * font, and for the grid its glyph table, is rebuilt whenever the name or size changes.
 */
#include "ui/QImageCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "toolkit/Cp1252.h"
#include "ui/Fonts.h"
#include "ui/QtText.h"

namespace corvane {

QImageCanvas::QImageCanvas(int width, int height, TextLayout layout)
    : image_(width, height, QImage::Format_RGB32), layout_(layout) {
  image_.fill(Qt::white);
  updateFont();
}

void QImageCanvas::setFontName(const std::string& name) {
  fontName_ = name;
  updateFont();
}

void QImageCanvas::setFontSize(int points) {
  fontSize_ = points;
  updateFont();
}

// A grid cell is one font size wide and one and a half high: 8 x 12 pixels
// for the field's size 8.
void QImageCanvas::updateFont() {
  if (layout_ == TextLayout::Grid) {
    // The arithmetic is integer: size 9 gives cells 9 wide and 13 high.
    font_ = gridFont(fontSize_ * 3 / 2);
    glyphs_.emplace(font_, fontSize_, fontSize_ * 3 / 2);
  } else {
    font_ = desktopFont(fromCp1252(fontName_), pointsToPixels(fontSize_));
  }
}

void QImageCanvas::rectangle(int left, int top, int right, int bottom) {
  // Right and bottom are exclusive: rectangle(0, 0, 10, 5) covers pixels 0..9 by 0..4, and a call
  // with no width or height draws and reports nothing.
  const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
  if (area.isEmpty()) return;
  QPainter painter(&image_);
  if (brushStyle_ == BrushStyle::Solid) painter.fillRect(area, toQColor(brushColor_));
  const QColor pen = toQColor(penColor_);
  // The outline is four one-pixel strips in the pen colour, laid over the fill on the area's own
  // edge pixels.
  painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), pen);
  painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), pen);
  painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), pen);
  painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), pen);
  notify(area);
}

void QImageCanvas::textOut(int x, int y, const std::string& text) {
  if (text.empty()) return;
  if (brushStyle_ == BrushStyle::Solid) {
    // The background box is the text's width by the font's full height, filled before the glyphs
    // are drawn.
    QPainter(&image_).fillRect(QRect(x, y, textWidth(text), QFontMetrics(font_).height()), toQColor(brushColor_));
  }
  if (layout_ == TextLayout::Grid) {
    drawGridText(x, y, text);
  } else {
    drawProportionalText(x, y, text);
  }
}

// Sets each character's pixels straight in the image: the field draws
// hundreds of words every tick.
void QImageCanvas::drawGridText(int x, int y, const std::string& text) {
  const QRgb color = toQColor(fontColor_).rgb();
  uchar* const bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  const QRect bounds = image_.rect();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const QPoint cell(x + static_cast<int>(i) * fontSize_, y);
    for (const QPoint& offset : glyphs_->pixels(static_cast<unsigned char>(text[i]))) {
      const QPoint pixel = cell + offset;
      // Pixels outside the image are dropped, so a word partly off the field still draws the part
      // that shows.
      if (bounds.contains(pixel)) reinterpret_cast<QRgb*>(bits + pixel.y() * stride)[pixel.x()] = color;
    }
  }
  const QRect& reach = glyphs_->reach();
  // The reported area runs from the first cell's glyph reach to the last cell's. Example: 3
  // characters at size 8 span 24 - 8 + reach width pixels from x + reach left.
  notify(QRect(x + reach.left(), y + reach.top(), textWidth(text) - fontSize_ + reach.width(), reach.height()));
}

void QImageCanvas::drawProportionalText(int x, int y, const std::string& text) {
  const QFontMetrics metrics(font_);
  const QString glyphs = fromCp1252(text);
  QPainter painter(&image_);
  painter.setFont(font_);
  painter.setPen(toQColor(fontColor_));
  painter.drawText(QPoint(x, y + metrics.ascent()), glyphs);
  notifyText(QRect(x, y, metrics.horizontalAdvance(glyphs), metrics.height()), metrics);
}

int QImageCanvas::textWidth(const std::string& text) const {
  // In the grid, width is always the character count times the cell width.
  if (layout_ == TextLayout::Grid) return static_cast<int>(text.size()) * fontSize_;
  return QFontMetrics(font_).horizontalAdvance(fromCp1252(text));
}

// Accents, italics and wide glyphs reach a little past the font's box.
void QImageCanvas::notifyText(const QRect& box, const QFontMetrics& metrics) const {
  // Example: a font 16 pixels high widens the box by 8 pixels on every side.
  const int margin = metrics.height() / 2;
  notify(box.adjusted(-margin, -margin, margin, margin));
}

void QImageCanvas::notify(const QRect& area) const {
  // With no callback set, the image is still painted but no one is told.
  if (painted_) painted_(area);
}

}  // namespace corvane
