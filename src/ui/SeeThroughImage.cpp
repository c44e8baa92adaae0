/*
 * Paints a referenced image with its pure white made transparent, stretched over the widget, which
 * starts at the image's size. The conversion is redone on every paint.
 */
#include "ui/SeeThroughImage.h"

#include <QPainter>

namespace corvane {

SeeThroughImage::SeeThroughImage(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
  resize(image.size());
}

// Drawn over the whole widget, so a zoomed dialog shows it zoomed.
void SeeThroughImage::paintEvent(QPaintEvent*) { QPainter(this).drawImage(rect(), withWhiteSeeThrough(image_)); }

QImage withWhiteSeeThrough(const QImage& image) {
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb white = qRgb(255, 255, 255);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      // Only exact opaque white is cleared; near-white pixels stay as they are.
      if (line[x] == white) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return result;
}

}  // namespace corvane
