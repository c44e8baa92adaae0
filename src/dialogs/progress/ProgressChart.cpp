/*
 * Draws two stacked panels over the days given to setDays, typing speed above and accuracy below,
 * sharing one date scale along x. paintEvent runs the same drawPanel routine for each panel,
 * handing it that panel's label text and point function. speedPoint and accuracyPoint map each
 * value through speedTop or accuracyBottom, and both are worked out again from days_ on every
 * call. Every size is a multiple of the font height, so the layout follows the font. With no days,
 * only a message is drawn.
 */
#include "dialogs/progress/ProgressChart.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

#include "dialogs/progress/StatisticsChart.h"

namespace corvane {

namespace {

const QColor kGridColor(215, 215, 215);
const QColor kTextColor(0, 0, 0);
// The same colours as the statistics chart's speed and net rate lines, so the two charts read
// alike.
const QColor& kSpeedColor = StatisticsChart::kSpeedColor;
const QColor& kAccuracyColor = StatisticsChart::kNetRateColor;
constexpr int kSpeedSteps = 4;
constexpr int kAccuracySteps = 4;

const QString kSpeedTitle = QStringLiteral("Typing speed (words a minute)");
const QString kAccuracyTitle = QStringLiteral("Accuracy");
const QString kBestKey = QStringLiteral("best game of the day");
const QString kMedianKey = QStringLiteral("median game");
const QString kNoGames = QStringLiteral("No games in this period yet.");

}  // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ProgressChart::setDays(std::vector<DayFigures> days) {
  days_ = std::move(days);
  update();
}

// Four steps of a round size: the smallest that reaches the best day.
double ProgressChart::speedTop() const {
  double best = 0.0;
  for (const DayFigures& day : days_) best = std::max(best, day.bestSpeed);
  // The best speed is 37: a step of 5 reaches 20, too low; a step of 10 reaches 40, so the top is
  // 40. With no days the best is 0 and the top is 20.
  for (double step : {5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0}) {
    if (kSpeedSteps * step >= best) return kSpeedSteps * step;
  }
  // Above 2000 the top is only rounded up to a whole thousand: 2100 gives 3000, still split into
  // four steps of 750.
  return std::ceil(best / 1000.0) * 1000.0;
}

// Five percent at a time, never above 90 %: the range where typists differ.
double ProgressChart::accuracyBottom() const {
  double worst = 1.0;
  for (const DayFigures& day : days_) worst = std::min(worst, day.medianAccuracy);
  // A worst median of 0.87 gives floor(17.4) / 20 = 0.85, and 0.93 gives 0.9 after the cap. With
  // no days the bottom is 0.9. The cap keeps the bottom at or below 0.9, so 1 − bottom in
  // accuracyPoint is never below 0.1.
  return std::min(0.9, std::floor(worst * 20.0) / 20.0);
}

QRectF ProgressChart::speedPlot() const {
  const double em = fontMetrics().height();
  const double top = 2.0 * em;
  // Each panel gets half of the height left after 6 em, which holds the two titles, the gap and
  // the dates. The max keeps the height positive in a small widget.
  const double height = (this->height() - 6.0 * em) / 2.0;
  // 4 em on the left for the tick labels, 1.5 em spare on the right.
  return QRectF(4.0 * em, top, width() - 5.5 * em, std::max(1.0, height));
}

QRectF ProgressChart::accuracyPlot() const {
  const QRectF speed = speedPlot();
  const double em = fontMetrics().height();
  // Same width and height as the speed panel, 2 em below it, which leaves room for the accuracy
  // title.
  return QRectF(speed.left(), speed.bottom() + 2.0 * em, speed.width(), speed.height());
}

double ProgressChart::xOf(std::size_t index, const QRectF& plot) const {
  // A single day has no span to divide, so it sits in the middle.
  if (days_.size() < 2) return plot.center().x();
  const double span = static_cast<double>(days_.front().day.daysTo(days_.back().day));
  // Days are placed by date, not by index. With days on the 1st, 3rd and 11th the span is 10, and
  // the second day sits at 20 % of the width, so gaps show.
  return plot.left() + plot.width() * static_cast<double>(days_.front().day.daysTo(days_[index].day)) / span;
}

QPointF ProgressChart::speedPoint(std::size_t index, bool best) const {
  const QRectF plot = speedPlot();
  const double value = best ? days_[index].bestSpeed : days_[index].medianSpeed;
  // y grows downward: a value of 0 sits on the plot's bottom and speedTop on its top.
  return {xOf(index, plot), plot.bottom() - plot.height() * value / speedTop()};
}

QPointF ProgressChart::accuracyPoint(std::size_t index, bool best) const {
  const QRectF plot = accuracyPlot();
  const double value = best ? days_[index].bestAccuracy : days_[index].medianAccuracy;
  const double bottom = accuracyBottom();
  // Values below the bottom are clamped to the bottom edge. With a bottom of 0.85, 0.94 gives a
  // share of 0.6.
  const double share = std::max(0.0, (value - bottom) / (1.0 - bottom));
  return {xOf(index, plot), plot.bottom() - plot.height() * share};
}

QSize ProgressChart::sizeHint() const {
  const int em = fontMetrics().height();
  return {40 * em, 24 * em};
}

QSize ProgressChart::minimumSizeHint() const {
  const int em = fontMetrics().height();
  return {20 * em, 14 * em};
}

void ProgressChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::white);
  const double em = fontMetrics().height();
  // Nothing else is drawn without days, so no axis is labelled against an empty range.
  if (days_.empty()) {
    painter.setPen(kTextColor);
    painter.drawText(rect(), Qt::AlignCenter, kNoGames);
    return;
  }
  const QLocale locale;
  // Draws a title, steps + 1 gridlines with labels, the median line, then the median squares and
  // best dots on top of it.
  const auto drawPanel = [&](const QRectF& plot, const QString& title, const QColor& color, int steps,
                             const std::function<QString(int)>& label,
                             const std::function<QPointF(std::size_t, bool)>& pointOf) {
    painter.setPen(kTextColor);
    painter.drawText(QRectF(plot.left(), plot.top() - 1.5 * em, plot.width(), em), Qt::AlignLeft, title);
    for (int step = 0; step <= steps; ++step) {
      const double y = plot.bottom() - plot.height() * step / steps;
      painter.setPen(kGridColor);
      painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
      painter.setPen(kTextColor);
      painter.drawText(QRectF(0, y - em / 2, plot.left() - em / 3, em), Qt::AlignRight | Qt::AlignVCenter,
                       label(step));
    }
    QPainterPath median;
    for (std::size_t day = 0; day < days_.size(); ++day) {
      const QPointF point = pointOf(day, false);
      if (day == 0) median.moveTo(point); else median.lineTo(point);
    }
    painter.setPen(QPen(color, std::max(2.0, em / 6.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(median);
    // The white fill lets each square hide the line that runs through it. The pen keeps the line's
    // colour for the outline.
    painter.setBrush(Qt::white);
    const double mark = em / 3.0;
    // The squares are drawn after the whole line, so no later segment crosses a square.
    for (std::size_t day = 0; day < days_.size(); ++day) {
      const QPointF m = pointOf(day, false);
      painter.drawRect(QRectF(m.x() - mark, m.y() - mark, 2 * mark, 2 * mark));
    }
    painter.setBrush(color);
    // Dots are drawn last so a best game lies over its median square when the two meet.
    for (std::size_t day = 0; day < days_.size(); ++day) painter.drawEllipse(pointOf(day, true), mark * 1.2, mark * 1.2);
  };
  // A top of 40 gives labels 0, 10, 20, 30, 40.
  drawPanel(speedPlot(), kSpeedTitle, kSpeedColor, kSpeedSteps,
            [this](int step) { return QString::number(std::lround(speedTop() * step / kSpeedSteps)); },
            [this](std::size_t day, bool best) { return speedPoint(day, best); });
  drawPanel(accuracyPlot(), kAccuracyTitle, kAccuracyColor, kAccuracySteps,
            [this](int step) {
              const double bottom = accuracyBottom();
              // A bottom of 0.85 gives 85 %, 89 % (88.75 rounded), 93 %, 96 % and 100 %.
              return QStringLiteral("%1 %").arg(std::lround(100.0 * (bottom + (1.0 - bottom) * step / kAccuracySteps)));
            },
            [this](std::size_t day, bool best) { return accuracyPoint(day, best); });

  // The first and last day under the accuracy chart, and the key.
  const QRectF plot = accuracyPlot();
  painter.setPen(kTextColor);
  const QRectF dates(plot.left(), plot.bottom() + em / 4, plot.width(), em);
  painter.drawText(dates, Qt::AlignLeft, locale.toString(days_.front().day, QLocale::ShortFormat));
  // With one day the last date is the first, so it is written once, at the left.
  if (days_.size() > 1) {
    painter.drawText(dates, Qt::AlignRight, locale.toString(days_.back().day, QLocale::ShortFormat));
  }
  // The key, at the right of the speed chart's title: a dot, then a square.
  const QFontMetricsF metrics(font());
  const double mark = em / 3.0;
  const double medianWidth = metrics.horizontalAdvance(kMedianKey);
  const double bestWidth = metrics.horizontalAdvance(kBestKey);
  // The key is laid out from the speed plot's right edge leftward: median text, its square one em
  // before it, a 1.5 em gap, the best text, then its dot one em before that.
  const double medianText = speedPlot().right() - medianWidth;
  const double medianMark = medianText - em;
  const double bestText = medianMark - 1.5 * em - bestWidth;
  const double bestMark = bestText - em;
  // One em above the speed plot, on the line of the panel title.
  const double y = speedPlot().top() - em;
  painter.drawText(QPointF(bestText, y + metrics.ascent() / 2), kBestKey);
  painter.drawText(QPointF(medianText, y + metrics.ascent() / 2), kMedianKey);
  painter.setPen(QPen(kSpeedColor, std::max(2.0, em / 6.0)));
  painter.setBrush(kSpeedColor);
  painter.drawEllipse(QPointF(bestMark, y), mark * 1.2, mark * 1.2);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(medianMark - mark, y - mark, 2 * mark, 2 * mark));
}

}  // namespace corvane
