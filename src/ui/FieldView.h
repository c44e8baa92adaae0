#pragma once

#include <QImage>
#include <QPaintEvent>
#include <QPoint>
#include <QWidget>

namespace corvane {

// The main window's client area: the window colour behind the status strip
// and the play field's image below it. It only copies what the game drew.
class FieldView : public QWidget {
 public:
  FieldView(const QImage& field, QPoint fieldTopLeft, QWidget* parent);

  // The game drew into this part of the field's image.
  void fieldChanged(const QRect& area);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& field_;
  QPoint fieldTopLeft_;
};

}  // namespace corvane
