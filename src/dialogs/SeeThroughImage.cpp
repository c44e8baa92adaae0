#include "dialogs/SeeThroughImage.h"

#include <QPainter>

namespace corvane {

SeeThroughImage::SeeThroughImage(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
  resize(image.size());
}

// Drawn over the whole widget, so a zoomed dialog shows it zoomed.
void SeeThroughImage::paintEvent(QPaintEvent*) { QPainter(this).drawImage(rect(), image_); }

}  // namespace corvane
