#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "field/SmoothPalette.h"

namespace corvane {

// Pictures of words for the smooth view, made once per text, look and typed
// count at the view's scale, so a frame only copies them. Every letter sits
// in the middle of its cell, 8 × 12 game pixels scaled, in a clear
// monospace font smoothed for any scale; the typed letters are drawn in
// the typed colour over a bar that marks how far the player has come. A
// marked word carries its kind's mark in the cell before it.
class WordSprites {
 public:
  // A word's picture, cut to the pixels its letters touch, and where its
  // top left lies from the word's cell box, in screen pixels.
  struct Sprite {
    QPixmap pixmap;
    QPointF offset;
  };

  WordSprites();

  // Screen pixels per game pixel, and device pixels per screen pixel; a
  // change forgets every picture.
  void setScale(double scale, double devicePixelRatio);
  double devicePixelRatio() const { return devicePixelRatio_; }

  // A word of a live kind (2 to 9).
  const Sprite& sprite(std::string_view text, std::uint8_t kind, int typed, bool marked);

 private:
  // Pictures not asked for over a whole generation are let go, so a long
  // game does not hoard every word it has shown.
  static constexpr std::size_t kGeneration = 1024;

  void measure();
  Sprite render(std::string_view text, std::uint8_t kind, int typed, bool marked) const;

  double scale_ = 1;
  double devicePixelRatio_ = 1;
  bool measured_ = false;
  QFont font_;
  QPointF origin_;
  double height_ = 0;
  double baseline_ = 0;
  double letterInset_ = 0;
  std::unordered_map<std::string, Sprite> current_;
  std::unordered_map<std::string, Sprite> previous_;
  std::string key_;
};

}  // namespace corvane
