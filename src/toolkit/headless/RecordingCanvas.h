#pragma once

#include <string>
#include <vector>

#include "toolkit/Canvas.h"

namespace corvane {

// The headless canvas: it draws nothing and remembers every rectangle and
// text with the state it was drawn in, for a test to inspect.
class RecordingCanvas : public Canvas {
 public:
  struct Rect {
    int left, top, right, bottom;
    Color pen;
    Color brush;
    BrushStyle brushStyle;
  };
  struct Text {
    int x, y;
    std::string text;
    Color color;
    std::string fontName;
    int fontSize;
    BrushStyle brushStyle;
    bool bold;
  };

  RecordingCanvas(int width, int height) : width_(width), height_(height) {}

  int width() const override { return width_; }
  int height() const override { return height_; }

  void setBrushStyle(BrushStyle style) override { brushStyle_ = style; }
  void setBrushColor(Color color) override { brushColor_ = color; }
  void setPenColor(Color color) override { penColor_ = color; }
  void setFontName(const std::string& name) override { fontName_ = name; }
  void setFontSize(int points) override { fontSize_ = points; }
  int fontSize() const override { return fontSize_; }
  void setFontColor(Color color) override { fontColor_ = color; }
  void setFontBold(bool bold) override { bold_ = bold; }

  void drawRectangle(int left, int top, int right, int bottom) override;
  void drawText(int x, int y, const std::string& text) override;
  // Every character counts one font size wide, like the play field's grid.
  int textWidth(const std::string& text) const override;

  const std::vector<Rect>& rects() const { return rects_; }
  const std::vector<Text>& texts() const { return texts_; }
  const std::string& fontName() const { return fontName_; }
  void clear();

 private:
  std::vector<Rect> rects_;
  std::vector<Text> texts_;
  std::string fontName_;
  int width_;
  int height_;
  int fontSize_ = 8;
  Color brushColor_ = rgb(255, 255, 255);
  Color penColor_ = rgb(0, 0, 0);
  Color fontColor_ = rgb(0, 0, 0);
  BrushStyle brushStyle_ = BrushStyle::Solid;
  bool bold_ = false;
};

}  // namespace corvane
