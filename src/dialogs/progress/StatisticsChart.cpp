/*
 * Draws one game's stages in a single chart, one slot per stage: pairs of bars for words typed and
 * missed against a word axis on the left, and lines for typing speed and net rate against a WPM
 * axis on the right. setStages drops stages that have not run. paintEvent then builds a
 * ChartPainter, whose constructor fixes both axis scales and the plot rectangle once. paint()
 * draws the layers in a fixed order, each lying over the ones before: grid, speed ticks, bars, net
 * rate line, speed line, axes, stage numbers, legend. With no run stage only white is painted.
 */
#include "dialogs/progress/StatisticsChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

namespace corvane {

namespace {

constexpr int kMostTicks = 5;
const QColor kGridColor(215, 215, 215);
const QColor kTextColor(0, 0, 0);

// An axis from 0 to top in steps that read well: 1, 2 or 5 times a power of
// ten, never below 1, since words come whole and a speed of 0.2 WPM on an
// axis label helps nobody.
struct AxisScale {
  double top = 1.0;
  double step = 1.0;
};

// 37 words give a rough step of 7.4. With a power of 1, factors 1, 2 and 5 all fall short, so the
// step is 10 and the top 40. 130 gives a rough step of 26 with a power of 10; 50 is the first that
// reaches it, so the top is 150. 3.2 gives a top of 4 in steps of 1, and 0 gives a top of 1, so
// the axis never divides by zero.
AxisScale scaleFor(double largest) {
  const double rough = largest / kMostTicks;
  if (rough <= 1.0) return {std::max(1.0, std::ceil(largest)), 1.0};
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // The fallback for a rough step above 5 times the power, e.g. 7.4 giving 10.
  double step = 10.0 * power;
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) {
      step = factor * power;
      break;
    }
  }
  return {std::ceil(largest / step) * step, step};
}

double largestWordCount(const std::vector<StageStatistics>& stages) {
  double largest = 0.0;
  for (const StageStatistics& stage : stages) {
    // Typed and missed bars share the word axis, so both count toward its top.
    largest = std::max({largest, double(stage.wordsTyped), double(stage.wordsMissed)});
  }
  return largest;
}

double largestSpeed(const std::vector<StageStatistics>& stages) {
  double largest = 0.0;
  // Both speed lines share the WPM axis.
  for (const StageStatistics& stage : stages) largest = std::max({largest, stage.typingSpeed(), stage.netRate()});
  return largest;
}

using Speed = double (StageStatistics::*)() const;

// Paints one chart: the plot area is found first from the font and the
// labels, then each layer is drawn into it.
class ChartPainter {
 public:
  // plot_ is built last from em_, words_ and speed_, so those members must stay declared before
  // it.
  ChartPainter(QPainter& painter, const QRect& area, const std::vector<StageStatistics>& stages)
      : painter_(painter),
        stages_(stages),
        area_(area),
        em_(painter.fontMetrics().height()),
        words_(scaleFor(largestWordCount(stages))),
        speed_(scaleFor(largestSpeed(stages))),
        plot_(plotArea(area)) {}

  void paint() {
    drawWordGrid();
    drawSpeedTicks();
    drawBars();
    drawSpeedLine(&StageStatistics::netRate, StatisticsChart::kNetRateColor, Qt::DashLine);
    drawSpeedLine(&StageStatistics::typingSpeed, StatisticsChart::kSpeedColor, Qt::SolidLine);
    drawAxes();
    drawStageLabels();
    drawLegend();
  }

 private:
  QString label(double value) const { return QString::number(value); }
  int labelWidth(double value) const { return painter_.fontMetrics().horizontalAdvance(label(value)); }

  // Room above for the legend and the axis titles, below for the stage
  // numbers and their title, at the sides for the tick labels.
  QRectF plotArea(const QRect& area) const {
    // The top is taken as the widest label, since the labels count up from 0 to it.
    const double left = area.left() + em_ + labelWidth(words_.top);
    const double right = area.right() - em_ - labelWidth(speed_.top);
    const double top = area.top() + 3.5 * em_;
    const double bottom = area.bottom() - 2.5 * em_;
    // The max keeps the plot at least one pixel wide and tall when the widget is very small.
    return QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));
  }

  double yForWords(double words) const { return plot_.bottom() - words / words_.top * plot_.height(); }
  double yForSpeed(double wpm) const { return plot_.bottom() - wpm / speed_.top * plot_.height(); }
  // Stages share the width equally; paintEvent draws only when there is at least one.
  double slotWidth() const { return plot_.width() / static_cast<double>(stages_.size()); }
  double slotCentre(std::size_t index) const {
    return plot_.left() + slotWidth() * (static_cast<double>(index) + 0.5);
  }

  void drawWordGrid() {
    const double gap = em_ / 3.0;
    // Running to half a step past the top makes sure the top line is drawn even if the repeated
    // additions overshoot a little.
    for (double value = 0.0; value <= words_.top + words_.step / 2; value += words_.step) {
      const double y = yForWords(value);
      painter_.setPen(kGridColor);
      painter_.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
      painter_.setPen(kTextColor);
      painter_.drawText(QRectF(0, y - em_, plot_.left() - gap, 2 * em_), Qt::AlignRight | Qt::AlignVCenter,
                        label(value));
    }
  }

  void drawSpeedTicks() {
    const double gap = em_ / 3.0;
    for (double value = 0.0; value <= speed_.top + speed_.step / 2; value += speed_.step) {
      const double y = yForSpeed(value);
      painter_.setPen(StatisticsChart::kSpeedColor);
      // A short tick just right of the plot, in the speed colour, with its label beyond.
      painter_.drawLine(QPointF(plot_.right(), y), QPointF(plot_.right() + gap, y));
      painter_.drawText(QRectF(plot_.right() + 2 * gap, y - em_, em_ + labelWidth(speed_.top), 2 * em_),
                        Qt::AlignLeft | Qt::AlignVCenter, label(value));
    }
  }

  // Two bars side by side in the middle of each stage's slot, no wider than
  // a bar should look when a game has only a stage or two.
  void drawBars() {
    // Each bar takes 35 % of its slot, capped at 2 em. With a 100 px slot and a 16 px em, min(35,
    // 32) gives 32 px bars.
    const double barWidth = std::min(slotWidth() * 0.35, 2.0 * em_);
    painter_.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < stages_.size(); ++i) {
      // The typed bar ends at the slot centre and the missed bar starts there, so the pair is
      // centred.
      const double left = slotCentre(i) - barWidth;
      drawBar(left, barWidth, stages_[i].wordsTyped, StatisticsChart::kHitColor);
      drawBar(left + barWidth, barWidth, stages_[i].wordsMissed, StatisticsChart::kEscapeColor);
    }
  }

  void drawBar(double left, double width, std::uint32_t words, const QColor& color) {
    const double top = yForWords(words);
    painter_.fillRect(QRectF(left, top, width, plot_.bottom() - top), color);
  }

  QPen linePen(const QColor& color, Qt::PenStyle style) const {
    return QPen(color, std::max(2.0, em_ / 6.0), style);
  }

  void drawSpeedLine(Speed speed, const QColor& color, Qt::PenStyle style) {
    QPainterPath line;
    for (std::size_t i = 0; i < stages_.size(); ++i) {
      // The member pointer chooses which speed this line plots.
      const QPointF point(slotCentre(i), yForSpeed((stages_[i].*speed)()));
      if (i == 0) {
        line.moveTo(point);
      } else {
        line.lineTo(point);
      }
    }
    painter_.setPen(linePen(color, style));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(line);
    // The point marks stay solid even on the dashed net rate line.
    painter_.setPen(linePen(color, Qt::SolidLine));
    painter_.setBrush(color);
    const double radius = em_ / 5.0;
    for (std::size_t i = 0; i < stages_.size(); ++i) {
      painter_.drawEllipse(QPointF(slotCentre(i), yForSpeed((stages_[i].*speed)())), radius, radius);
    }
    // The brush is cleared so later drawing is not filled.
    painter_.setBrush(Qt::NoBrush);
  }

  void drawAxes() {
    painter_.setPen(kTextColor);
    painter_.drawLine(plot_.bottomLeft(), plot_.topLeft());
    painter_.drawLine(plot_.bottomLeft(), plot_.bottomRight());
    painter_.setPen(StatisticsChart::kSpeedColor);
    // The right axis takes the speed colour, matching its ticks and title.
    painter_.drawLine(plot_.bottomRight(), plot_.topRight());
    const QRectF titles(area_.left() + em_ / 2, plot_.top() - 2 * em_, area_.width() - em_, em_);
    painter_.setPen(kTextColor);
    painter_.drawText(titles, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Words"));
    painter_.setPen(StatisticsChart::kSpeedColor);
    painter_.drawText(titles, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("WPM"));
  }

  // Every stage number that fits; in a long game only every second, fifth
  // or tenth one.
  void drawStageLabels() {
    // The last stage's number is taken as the widest label, with half an em of space.
    const double widest = labelWidth(stages_.back().stage) + em_ / 2.0;
    std::size_t every = 1;
    // Picks the first interval whose run of slots is wide enough for a label; if none is, every
    // 10000th. With 12 px slots and a 30 px label, 1 gives 12 and 2 gives 24, so every fifth stage
    // is labelled.
    for (const std::size_t candidate : {1, 2, 5, 10, 20, 50, 100, 1000, 10000}) {
      every = candidate;
      if (slotWidth() * static_cast<double>(candidate) >= widest) break;
    }
    painter_.setPen(kTextColor);
    for (std::size_t i = 0; i < stages_.size(); i += every) {
      const QRectF box(slotCentre(i) - widest, plot_.bottom() + em_ / 4.0, 2 * widest, em_);
      painter_.drawText(box, Qt::AlignCenter, label(stages_[i].stage));
    }
    const QRectF title(plot_.left(), plot_.bottom() + 1.25 * em_, plot_.width(), em_);
    painter_.drawText(title, Qt::AlignCenter, QStringLiteral("Stage"));
  }

  // A key along the top, centred: a swatch or a line, then its words.
  void drawLegend() {
    const QString typed = QStringLiteral("Words typed");
    const QString missed = QStringLiteral("Words missed");
    const QString speed = QStringLiteral("Typing speed");
    const QString netRate = QStringLiteral("Net rate");
    const QFontMetrics& metrics = painter_.fontMetrics();
    const double swatch = em_ * 1.2;
    const double gap = em_ / 2.0;
    // Four swatches each followed by a gap, an em between each pair of entries, and the four
    // texts, so the key centres over the plot.
    const double width = 4 * (swatch + gap) + 3 * em_ + metrics.horizontalAdvance(typed) +
                         metrics.horizontalAdvance(missed) + metrics.horizontalAdvance(speed) +
                         metrics.horizontalAdvance(netRate);
    double x = plot_.center().x() - width / 2;
    // The key's centre line is one em from the top of the area.
    const double middle = em_;
    const auto entry = [&](const QString& text, auto drawKey) {
      drawKey(QRectF(x, middle - swatch / 2, swatch, swatch));
      x += swatch + gap;
      painter_.setPen(kTextColor);
      painter_.drawText(QRectF(x, middle - em_ / 2, metrics.horizontalAdvance(text) + 1, em_), Qt::AlignVCenter,
                        text);
      x += metrics.horizontalAdvance(text) + em_;
    };
    entry(typed, [&](const QRectF& key) { painter_.fillRect(key, StatisticsChart::kHitColor); });
    entry(missed, [&](const QRectF& key) { painter_.fillRect(key, StatisticsChart::kEscapeColor); });
    const auto lineKey = [&](const QColor& color, Qt::PenStyle style) {
      // Colour and style are captured by value; the returned lambda runs after lineKey's
      // parameters are gone.
      return [&, color, style](const QRectF& key) {
        painter_.setPen(linePen(color, style));
        painter_.drawLine(QPointF(key.left(), key.center().y()), QPointF(key.right(), key.center().y()));
      };
    };
    entry(speed, lineKey(StatisticsChart::kSpeedColor, Qt::SolidLine));
    entry(netRate, lineKey(StatisticsChart::kNetRateColor, Qt::DashLine));
  }

  QPainter& painter_;
  const std::vector<StageStatistics>& stages_;
  const QRect area_;
  const double em_;
  const AxisScale words_;
  const AxisScale speed_;
  const QRectF plot_;
};

}  // namespace

StatisticsChart::StatisticsChart(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void StatisticsChart::setStages(std::vector<StageStatistics> stages) {
  // Stages that have not run are dropped before storing, so slots and axis scales cover only
  // played stages.
  std::erase_if(stages, [](const StageStatistics& stage) { return !stage.hasRun(); });
  stages_ = std::move(stages);
  update();
}

QSize StatisticsChart::sizeHint() const {
  const int em = fontMetrics().height();
  return {40 * em, 20 * em};
}

QSize StatisticsChart::minimumSizeHint() const {
  const int em = fontMetrics().height();
  return {26 * em, 13 * em};
}

void StatisticsChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // Returning early also keeps stages_.back() and the division by the stage count from running on
  // an empty list.
  if (stages_.empty()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  ChartPainter(painter, rect(), stages_).paint();
}

}  // namespace corvane
