#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <array>
#include <vector>

namespace corvane {

// The pixels each of the 256 code-page characters sets in a font drawn
// without antialiasing, measured once. Drawing a word is then a matter of
// setting those pixels: the same pixels every time, so painting a word again
// in the background colour removes it exactly, and fast enough for hundreds
// of words every tick.
class GlyphMasks {
 public:
  GlyphMasks(const QFont& font, int cellWidth, int cellHeight);

  // Offsets from the top-left corner of the character's cell.
  const std::vector<QPoint>& pixels(unsigned char character) const {
    return masks_[character];
  }
  // The area any character may touch, relative to its cell's corner.
  const QRect& reach() const { return reach_; }

 private:
  std::array<std::vector<QPoint>, 256> masks_;
  QRect reach_;
};

}  // namespace corvane
