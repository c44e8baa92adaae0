#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

#include "engine/typing/TypingStatistics.h"

namespace corvane {

// A chart of a game, stage by stage: bars of the words typed (hits) and
// missed (escapes) against a word axis on the left, and lines of the typing
// speed (solid) and the net rate (dashed) against a words-per-minute axis on
// the right. A stage that has not run yet is left out. Everything is
// measured in the widget's font, so the chart grows with it.
class StatisticsChart : public QWidget {
 public:
  static inline const QColor kHitColor{40, 150, 60};
  static inline const QColor kEscapeColor{210, 70, 50};
  static inline const QColor kSpeedColor{30, 80, 200};
  static inline const QColor kNetRateColor{120, 40, 160};

  explicit StatisticsChart(QWidget* parent = nullptr);

  void setStages(std::vector<StageStatistics> stages);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<StageStatistics> stages_;
};

}  // namespace corvane
