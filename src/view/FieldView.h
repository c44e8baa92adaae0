#pragma once

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <vector>

namespace corvane {

// The classic picture: the play field's image, every game pixel shown as a
// square of zoom × zoom screen pixels. It only copies what the game drew,
// and shows a paused game by painting over that copy, never into the image.
class FieldView : public QWidget {
 public:
  FieldView(const QImage& field, QWidget* parent);

  // The game drew into this part of the field's image. The view gathers
  // the parts a tick changes and asks for them to be repainted once the
  // tick is over: a tick draws hundreds of words.
  void fieldChanged(const QRect& area);

  const QImage& field() const { return field_; }
  int zoom() const { return zoom_; }
  void setZoom(int zoom);
  void setPaused(bool paused);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The field's place in the widget, at the zoom.
  QRect fieldArea() const;
  QRect zoomed(const QRect& gameArea) const;
  void drawField(QPainter& painter, const QRect& exposed) const;
  void drawPausedOverlay(QPainter& painter) const;
  void repaintChanges();

  const QImage& field_;
  int zoom_ = 1;
  bool paused_ = false;
  // The changed part of each horizontal band of the field, in game pixels:
  // a few dozen rectangles per tick instead of one for every word drawn.
  std::vector<QRect> changedBands_;
  bool repaintQueued_ = false;
};

}  // namespace corvane
