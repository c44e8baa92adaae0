#pragma once

#include <string>

#include "toolkit/Color.h"

namespace corvane {

enum class BrushStyle { Solid, Clear };

// A drawing surface. Texts are the game's UTF-8, one cell a character on a
// grid; each backend turns them into glyphs its own way.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;

  virtual void setBrushStyle(BrushStyle style) = 0;
  virtual void setBrushColor(Color color) = 0;
  virtual void setPenColor(Color color) = 0;
  virtual void setFontName(const std::string& name) = 0;
  virtual void setFontSize(int points) = 0;
  virtual int fontSize() const = 0;
  virtual void setFontColor(Color color) = 0;
  virtual void setFontBold(bool bold) = 0;

  // Outlines with the pen and fills with the brush; right and bottom are
  // exclusive, so (0, 0, 8, 4) covers 8 x 4 pixels.
  virtual void drawRectangle(int left, int top, int right, int bottom) = 0;
  // Draws text with its top-left corner at (x, y); with a clear brush no
  // background box is painted behind the letters.
  virtual void drawText(int x, int y, const std::string& text) = 0;
  virtual int textWidth(const std::string& text) const = 0;
};

}  // namespace corvane
