#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Canvas.h"
#include "qt/GlyphMasks.h"

namespace corvane {

// A canvas on a QImage, drawn the way the game's desktop would: rectangles
// with a one-pixel pen outline and a brush fill, text with or without a box.
//
// Grid text (the play field) puts every character on a cell one font size
// wide, whatever the font's own advance, in a fixed-pitch font without
// antialiasing: a word drawn again in the background colour is gone to the
// last pixel. Proportional text (the dialogs) uses the named font as it is.
class QImageCanvas : public Canvas {
 public:
  enum class TextLayout { Grid, Proportional };

  QImageCanvas(int width, int height, TextLayout layout);

  const QImage& image() const { return image_; }
  // From now on, what is painted in this colour is transparent instead, so
  // whatever lies behind the image shows there, and text drawn over it is
  // smoothed against what lies behind, never against the colour. What the
  // image holds in this colour already turns transparent too. Proportional
  // text only.
  void makeSeeThrough(Color color);
  // Told the area of the image that every drawing operation changed; while
  // suspended, told an empty area: the game drew, the image stayed as it was.
  void onPainted(std::function<void(const QRect&)> listener) { painted_ = std::move(listener); }
  // While nobody looks at the image, drawing leaves it as it is, so the game
  // spends no time on a picture out of sight; its owner has it drawn afresh
  // before it shows again.
  void setSuspended(bool suspended) { suspended_ = suspended; }

  int width() const override { return image_.width(); }
  int height() const override { return image_.height(); }

  void setBrushStyle(BrushStyle style) override { brushStyle_ = style; }
  void setBrushColor(Color color) override { brushColor_ = color; }
  void setPenColor(Color color) override { penColor_ = color; }
  void setFontName(const std::string& name) override;
  void setFontSize(int points) override;
  int fontSize() const override { return fontSize_; }
  void setFontColor(Color color) override { fontColor_ = color; }
  // Proportional text only: the field's grid font has one weight.
  void setFontBold(bool bold) override;

  void drawRectangle(int left, int top, int right, int bottom) override;
  void drawText(int x, int y, const std::string& text) override;
  int textWidth(const std::string& text) const override;

 private:
  static constexpr std::size_t kPaletteSize = 256;

  void updateFont();
  GlyphMasks& gridGlyphs();
  // The field's colour table entry for a colour, added when new.
  std::uint8_t paletteIndex(Color color);
  void fill(const QRect& area, Color color);
  void drawGridText(int x, int y, const std::string& text);
  void drawProportionalText(int x, int y, const std::string& text);
  void notifyText(const QRect& box, const QFontMetrics& metrics) const;
  void notify(const QRect& area) const;

  QImage image_;
  std::vector<QRgb> palette_;
  TextLayout layout_;
  std::function<void(const QRect&)> painted_;
  std::string fontName_ = "MS Sans Serif";
  int fontSize_ = 8;
  QFont font_;
  std::optional<GlyphMasks> glyphs_;
  // The glyphs of the text being drawn, kept to spare an allocation a word.
  std::vector<const std::vector<QPoint>*> cellGlyphs_;
  Color brushColor_ = rgb(255, 255, 255);
  Color penColor_ = rgb(0, 0, 0);
  Color fontColor_ = rgb(0, 0, 0);
  BrushStyle brushStyle_ = BrushStyle::Solid;
  std::optional<Color> seeThrough_;
  bool bold_ = false;
  bool suspended_ = false;
};

}  // namespace corvane
