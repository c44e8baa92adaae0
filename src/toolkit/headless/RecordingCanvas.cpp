/*
 * Records each rectangle and text call with the pen, brush and font state at that moment, so a
 * test can check what was drawn and how.
 */
#include "toolkit/headless/RecordingCanvas.h"

#include "toolkit/text/Utf8Text.h"

namespace corvane {

void RecordingCanvas::drawRectangle(int left, int top, int right, int bottom) {
  rects_.push_back({left, top, right, bottom, penColor_, brushColor_, brushStyle_});
}

void RecordingCanvas::drawText(int x, int y, const std::string& text) {
  texts_.push_back({x, y, text, fontColor_, fontName_, fontSize_, brushStyle_, bold_});
}

int RecordingCanvas::textWidth(const std::string& text) const {
  // Width counts characters, not bytes, so a two-byte é adds one font size like any ASCII letter.
  return static_cast<int>(characterCount(text)) * fontSize_;
}

void RecordingCanvas::clear() {
  rects_.clear();
  texts_.clear();
}

}  // namespace corvane
