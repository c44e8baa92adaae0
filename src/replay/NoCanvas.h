#pragma once

#include "field/FieldColors.h"
#include "toolkit/Canvas.h"

namespace corvane {

// A canvas that draws nothing, for a game played again without a window:
// nothing the game decides depends on what it drew.
class NoCanvas : public Canvas {
 public:
  int width() const override { return kFieldWidth; }
  int height() const override { return kFieldHeight; }
  void setBrushStyle(BrushStyle) override {}
  void setBrushColor(Color) override {}
  void setPenColor(Color) override {}
  void setFontName(const std::string&) override {}
  void setFontSize(int points) override { fontSize_ = points; }
  int fontSize() const override { return fontSize_; }
  void setFontColor(Color) override {}
  void setFontBold(bool) override {}
  void drawRectangle(int, int, int, int) override {}
  void drawText(int, int, const std::string&) override {}
  int textWidth(const std::string& text) const override { return static_cast<int>(text.size()) * fontSize_; }

 private:
  int fontSize_ = 8;
};

}  // namespace corvane
