#pragma once

#include <QImage>
#include <QPaintEvent>
#include <QWidget>

namespace corvane {

// An image with transparent parts, through which the widget behind it
// shows: the score list is drawn on a see-through canvas and the dialog's
// face colour shows around the letters.
class SeeThroughImage : public QWidget {
 public:
  SeeThroughImage(const QImage& image, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& image_;
};

}  // namespace corvane
