#pragma once

#include <QProxyStyle>
#include <QString>

namespace corvane {

// The desktop's style at a scale: every length it measures, such as radio
// buttons, check marks, frames, margins, spacing and icons, times the scale,
// so a window's controls grow together with its zoomed text.
class ScaledStyle : public QProxyStyle {
 public:
  ScaledStyle(const QString& baseStyle, qreal scale);

  qreal scale() const { return scale_; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                    Qt::Orientation orientation, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

 private:
  int scaled(int length) const;

  qreal scale_;
};

// Gives the application its style at a zoom; at zoom 1, the desktop's own.
void zoomApplicationStyle(int zoom);

}  // namespace corvane
