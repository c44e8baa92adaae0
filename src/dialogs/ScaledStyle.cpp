/*
 * Wraps the named base style in a proxy whose pixel metrics and layout spacing pass through
 * scaled. It also switches the whole application between that proxy and the plain base style.
 */
#include "dialogs/ScaledStyle.h"

#include <QApplication>
#include <cmath>

namespace corvane {

ScaledStyle::ScaledStyle(const QString& baseStyle, qreal scale) : QProxyStyle(baseStyle), scale_(scale) {}

// A negative length is no length but a request to ask elsewhere; it stays.
int ScaledStyle::scaled(int length) const {
  // At scale 2 a length of 13 becomes 26; lround takes a fractional scale to the nearest pixel.
  return length > 0 ? static_cast<int>(std::lround(length * scale_)) : length;
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  return scaled(QProxyStyle::pixelMetric(metric, option, widget));
}

int ScaledStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                               Qt::Orientation orientation, const QStyleOption* option,
                               const QWidget* widget) const {
  return scaled(QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget));
}

void zoomApplicationStyle(int zoom) {
  const auto* current = dynamic_cast<const ScaledStyle*>(QApplication::style());
  // Nothing changes when the style is already at this zoom, so repeated calls keep the same style
  // object.
  if (current == nullptr ? zoom == 1 : current->scale() == zoom) return;
  // The base name is taken from inside an existing proxy, so zooming twice never wraps one proxy
  // in another.
  const QString base = current != nullptr ? current->baseStyle()->name() : QApplication::style()->name();
  if (zoom == 1) {
    QApplication::setStyle(base);
  } else {
    QApplication::setStyle(new ScaledStyle(base, zoom));
  }
}

}  // namespace corvane
