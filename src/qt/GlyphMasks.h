#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <unordered_map>
#include <vector>

namespace corvane {

// The pixels each character sets in a font drawn without antialiasing,
// measured once: the first 256 characters (Latin-1) at once, any other
// when first drawn. Drawing a word is then a matter of setting those pixels:
// the same pixels every time, so painting a word again in the background
// colour removes it exactly, and fast enough for hundreds of words every
// tick.
class GlyphMasks {
 public:
  // The characters measured at once: Latin-1.
  static constexpr char32_t kFirstMeasured = 256;

  GlyphMasks(const QFont& font, int cellWidth, int cellHeight);

  // Offsets from the top-left corner of the character's cell.
  const std::vector<QPoint>& pixels(char32_t character) {
    if (character < kFirstMeasured) return firstMeasured_[character];
    const auto known = others_.find(character);
    if (known != others_.end()) return known->second;
    return others_.emplace(character, measure(character)).first->second;
  }
  // The area the characters measured so far may touch, relative to a cell's
  // corner.
  const QRect& reach() const { return reach_; }

 private:
  std::vector<QPoint> measure(char32_t character);

  QFont font_;
  QImage sheet_;
  QPoint origin_;
  int ascent_;
  std::array<std::vector<QPoint>, kFirstMeasured> firstMeasured_;
  std::unordered_map<char32_t, std::vector<QPoint>> others_;
  QRect reach_;
};

}  // namespace corvane
