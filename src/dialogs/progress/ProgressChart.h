#pragma once

#include <QRectF>
#include <QWidget>
#include <vector>

#include "history/ProgressFigures.h"

namespace corvane {

// Two charts over the same days, one above the other: typing speed (words
// a minute) and accuracy. Each day shows its best game as a dot and its
// median game as a square on a line, the days placed by date so that a
// gap between days shows. Measured in the widget's font.
class ProgressChart : public QWidget {
 public:
  explicit ProgressChart(QWidget* parent = nullptr);

  void setDays(std::vector<DayFigures> days);

  // Where a day's best or median game is drawn, for the day at `index`.
  QPointF speedPoint(std::size_t index, bool best) const;
  QPointF accuracyPoint(std::size_t index, bool best) const;
  QRectF speedPlot() const;
  QRectF accuracyPlot() const;
  // The axes' ends: 0 up to a round speed; a round accuracy up to 100 %.
  double speedTop() const;
  double accuracyBottom() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double xOf(std::size_t index, const QRectF& plot) const;

  std::vector<DayFigures> days_;
};

}  // namespace corvane
