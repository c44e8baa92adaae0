#include "view/WordSprites.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "field/FieldColors.h"
#include "view/KindMarks.h"
#include "qt/QtText.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane {

namespace {

// Letters fill the cell's height with capitals and descenders, and leave
// room between letters; the cell is 8 × 12 game pixels.
constexpr double kFontHeightInCells = 1;
// The bar under the typed letters, in game pixels.
constexpr double kTypedBarHeight = 1.5;
// Keys of marked words start above every look.
constexpr int kMarkedKinds = 16;

QFont spriteFont() {
  QFont font;
  font.setFamilies(QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// The smallest rectangle holding every pixel that is not transparent.
QRect inkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int left = 0;
    while (left < image.width() && qAlpha(line[left]) == 0) ++left;
    if (left == image.width()) continue;
    int right = image.width() - 1;
    while (qAlpha(line[right]) == 0) --right;
    bounds |= QRect(left, y, right - left + 1, 1);
  }
  return bounds;
}

// A word's mark, drawn in game pixels and smoothed like the letters; the
// painter stands at the word's top left.
void paintMark(QPainter& painter, std::uint8_t kind, const QColor& color, double scale) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  paintKindMark(painter, kind, QPointF(0, 0), color);
  painter.restore();
}

}  // namespace

WordSprites::WordSprites() : font_(spriteFont()) {}

void WordSprites::setScale(double scale, double devicePixelRatio) {
  if (scale == scale_ && devicePixelRatio == devicePixelRatio_) return;
  scale_ = scale;
  devicePixelRatio_ = devicePixelRatio;
  current_.clear();
  previous_.clear();
  measured_ = false;
}

// Measured when the first word needs it: loading the font is work that
// start-up can do without.
void WordSprites::measure() {
  measured_ = true;
  const double cellHeight = kWordHeight * scale_;
  font_.setPixelSize(std::max(1, static_cast<int>(std::lround(cellHeight * kFontHeightInCells))));
  const QFontMetricsF metrics(font_);
  // Capitals and descenders centred in the cell; accents may reach above.
  baseline_ = (cellHeight - metrics.capHeight() - metrics.descent()) / 2 + metrics.capHeight();
  letterInset_ = (kCellWidth * scale_ - metrics.horizontalAdvance(QLatin1Char('M'))) / 2;
  const double top = std::min(0.0, std::floor(baseline_ - metrics.ascent()));
  const double bottom = std::max(std::ceil(cellHeight), std::ceil(baseline_ + metrics.descent()));
  origin_ = QPointF(-1, top);
  height_ = bottom - top;
}

const WordSprites::Sprite& WordSprites::sprite(std::string_view text, std::uint8_t kind, int typed, bool marked) {
  // Without marks the two gliders look alike, as do the two droppers; a
  // mark shows which way the word goes.
  key_.assign(1, marked ? static_cast<char>(kMarkedKinds + kind) : static_cast<char>(*visualKind(kind)));
  key_.push_back(static_cast<char>(typed));
  key_.append(text);
  if (const auto found = current_.find(key_); found != current_.end()) return found->second;
  if (current_.size() >= kGeneration) {
    previous_ = std::move(current_);
    current_.clear();
  }
  if (auto kept = previous_.extract(key_)) return current_.insert(std::move(kept)).position->second;
  if (!measured_) measure();
  return current_.emplace(key_, render(text, kind, typed, marked)).first->second;
}

// Drawn with room for accents and wide glyphs, then cut to the letters'
// pixels: a frame copies hundreds of pictures, and less is quicker.
WordSprites::Sprite WordSprites::render(std::string_view text, std::uint8_t kind, int typed, bool marked) const {
  const double cellWidth = kCellWidth * scale_;
  const QColor color = toQColor(smoothKindColor(*visualKind(kind)));
  // The mark takes the cell before the word.
  const QPointF corner = origin_ - QPointF(marked ? cellWidth : 0, 0);
  const QSizeF size(cellWidth * static_cast<double>(characterCount(text)) - origin_.x() - corner.x(), height_);
  QImage sheet((size * devicePixelRatio_).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  sheet.setDevicePixelRatio(devicePixelRatio_);
  sheet.fill(Qt::transparent);
  {
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(-corner);
    if (marked) paintMark(painter, kind, color, scale_);
    if (typed > 0) {
      const double barHeight = kTypedBarHeight * scale_;
      painter.fillRect(QRectF(0, kWordHeight * scale_ - barHeight, cellWidth * typed, barHeight),
                       toQColor(kSmoothTypedColor));
    }
    painter.setFont(font_);
    const std::u32string letters = charactersOf(text);
    for (std::size_t i = 0; i < letters.size(); ++i) {
      painter.setPen(static_cast<int>(i) < typed ? toQColor(kSmoothTypedColor) : color);
      painter.drawText(QPointF(cellWidth * static_cast<double>(i) + letterInset_, baseline_),
                       QString::fromUcs4(&letters[i], 1));
    }
  }
  const QRect ink = inkBounds(sheet);
  if (ink.isEmpty()) return {QPixmap(), QPointF()};
  return {QPixmap::fromImage(sheet.copy(ink)), corner + QPointF(ink.topLeft()) / devicePixelRatio_};
}

}  // namespace corvane
