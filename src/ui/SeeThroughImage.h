#pragma once

#include <QImage>
#include <QPaintEvent>
#include <QWidget>

namespace corvane {

// An image whose white shows the widget behind it: the score list draws on
// white and the dialog's face colour shows through, so only the letters
// are seen.
class SeeThroughImage : public QWidget {
 public:
  SeeThroughImage(const QImage& image, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& image_;
};

// The image with every white pixel made fully transparent.
QImage withWhiteSeeThrough(const QImage& image);

}  // namespace corvane
