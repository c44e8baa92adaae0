/*
 * Draws a keyboard layout as rounded keys coloured from typing figures. setKeys and setLayout both
 * run sumKeys again: it folds each character's figures onto the key that types it and sets the
 * scales that colorAt measures against. setColouring only repaints, since both scales are kept.
 * Painting and tooltips use the same key rectangles, and characters with no key on the layout are
 * listed by unplacedCharacters.
 */
#include "dialogs/progress/KeyboardPicture.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Pale yellow to deep purple through orange and red: the lightness falls
// all the way, so the order holds for every colour vision.
const QColor kRamp[] = {{255, 247, 188}, {254, 196, 79}, {236, 112, 20}, {178, 40, 60}, {84, 22, 92}};
constexpr double kKeyGap = 0.08;
// Keys tried fewer times than this say nothing yet and stay grey.
constexpr std::uint64_t kTriesToColour = 3;

// fromUcs4 takes the whole code point, so characters beyond 16 bits show whole.
QString shownCharacter(char32_t character) {
  if (character == U' ') return QStringLiteral("space");
  return QString::fromUcs4(&character, 1);
}

void add(KeyFigures& sum, const KeyFigures& key) {
  sum.hits += key.hits;
  sum.misses += key.misses;
  sum.intervalMsSum += key.intervalMsSum;
  sum.intervalCount += key.intervalCount;
}

}  // namespace

KeyboardPicture::KeyboardPicture(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QColor KeyboardPicture::rampColor(double share) {
  // The share is spread over the four gaps between five colours and mixed between the two nearest.
  // A share of 0.6 gives 2.4, which is 40 % of the way from the third colour to the fourth, so red
  // goes from 236 toward 178 and lands on 213. A share of 1 lands on the last colour with nothing
  // left to mix.
  const double at = std::clamp(share, 0.0, 1.0) * (std::size(kRamp) - 1);
  const auto low = static_cast<std::size_t>(std::floor(at));
  const std::size_t high = std::min(low + 1, std::size(kRamp) - 1);
  const double t = at - static_cast<double>(low);
  const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return QColor(mix(kRamp[low].red(), kRamp[high].red()), mix(kRamp[low].green(), kRamp[high].green()),
                mix(kRamp[low].blue(), kRamp[high].blue()));
}

void KeyboardPicture::setLayout(const KeyboardLayout& layout) {
  layout_ = layout;
  sumKeys();
}

void KeyboardPicture::setKeys(const std::vector<KeyFigures>& keys) {
  keys_ = keys;
  sumKeys();
}

void KeyboardPicture::setColouring(Colouring colouring) {
  colouring_ = colouring;
  update();
}

// The scales run from the best key to the worst one of the picture.
void KeyboardPicture::sumKeys() {
  keyFigures_.clear();
  for (const KeyFigures& key : keys_) {
    // Upper and lower case of a letter land on the same key and add up there; characters with no
    // key are left out.
    if (const auto place = layout_.keyFor(key.character)) add(keyFigures_[*place], key);
  }
  worstErrorRate_ = 0.0;
  fastestMs_ = 0.0;
  slowestMs_ = 0.0;
  bool anyTime = false;
  // Keys below the try threshold take no part in either scale.
  for (const auto& [place, key] : keyFigures_) {
    if (key.attempts() < kTriesToColour) continue;
    worstErrorRate_ = std::max(worstErrorRate_, key.errorRate());
    if (key.intervalCount == 0) continue;
    // fastestMs_ starts at 0, so the first timed key must set it; otherwise 0 would stay the
    // minimum.
    fastestMs_ = anyTime ? std::min(fastestMs_, key.meanMs()) : key.meanMs();
    slowestMs_ = std::max(slowestMs_, key.meanMs());
    anyTime = true;
  }
  update();
}

const KeyFigures* KeyboardPicture::figuresAt(int row, int column) const {
  const auto found = keyFigures_.find({row, column});
  return found == keyFigures_.end() ? nullptr : &found->second;
}

QColor KeyboardPicture::colorAt(int row, int column) const {
  const KeyFigures* key = figuresAt(row, column);
  if (key == nullptr || key->attempts() < kTriesToColour) return kNoFiguresColor;
  if (colouring_ == Colouring::ByErrors) {
    // Errors are measured against the worst key: with the worst at 20 %, a key at 5 % takes share
    // 0.25. With no errors anywhere, every key takes the pale end.
    return rampColor(worstErrorRate_ > 0.0 ? key->errorRate() / worstErrorRate_ : 0.0);
  }
  if (key->intervalCount == 0) return kNoFiguresColor;
  const double range = slowestMs_ - fastestMs_;
  // Times run from fastest to slowest: between 150 and 350 ms, a key at 250 takes share 0.5. With
  // one timed key, or all alike, the range is 0 and every key takes the pale end.
  return rampColor(range > 0.0 ? (key->meanMs() - fastestMs_) / range : 0.0);
}

QColor KeyboardPicture::colorOf(char32_t character) const {
  const auto place = layout_.keyFor(character);
  return place ? colorAt(place->first, place->second) : QColor();
}

QString KeyboardPicture::figuresOf(char32_t character) const {
  const auto place = layout_.keyFor(character);
  if (!place) return {};
  // The name lists every character of the key, base, then Shift, then AltGr, so the US 1 key reads
  // "1 !".
  const KeyCap& cap = layout_.rows[static_cast<std::size_t>(place->first)][static_cast<std::size_t>(place->second)];
  QString name = shownCharacter(cap.base);
  if (cap.shift != 0) name += QStringLiteral(" ") + shownCharacter(cap.shift);
  if (cap.altGr != 0) name += QStringLiteral(" ") + shownCharacter(cap.altGr);
  const KeyFigures* key = figuresAt(place->first, place->second);
  if (key == nullptr || key->attempts() == 0) return QStringLiteral("%1: not typed yet").arg(name);
  QString text = QStringLiteral("%1: %2 typed, %3 wrong (%4 %)")
                     .arg(name)
                     .arg(key->attempts())
                     .arg(key->misses)
                     .arg(std::lround(key->errorRate() * 100.0));
  if (key->intervalCount > 0) text += QStringLiteral("; %1 ms after the key before").arg(std::lround(key->meanMs()));
  return text;
}

QStringList KeyboardPicture::unplacedCharacters() const {
  QStringList unplaced;
  for (const KeyFigures& key : keys_) {
    if (layout_.keyFor(key.character)) continue;
    unplaced << QStringLiteral("%1: %2 typed, %3 wrong")
                    .arg(shownCharacter(key.character))
                    .arg(key.attempts())
                    .arg(key.misses);
  }
  return unplaced;
}

// Fifteen keys make the widest row; a key is square.
QRectF KeyboardPicture::keyRect(int row, int column) const {
  // In a 600 by 260 widget the unit is the smaller of 40 and 50, so 40 pixels. The key at offset
  // 1.5 then starts 61.6 pixels in and is 36.8 wide after its gap.
  const double unit = std::min(width() / 15.0, height() / 5.2);
  const auto r = static_cast<std::size_t>(row);
  // The last row is the space bar, drawn seven keys wide.
  const bool spaceBar = r + 1 == layout_.rows.size();
  const double left = (layout_.rowOffsets[r] + column) * unit;
  const double keyWidth = spaceBar ? 7.0 * unit : unit;
  return QRectF(left + kKeyGap * unit / 2, row * unit + kKeyGap * unit / 2, keyWidth - kKeyGap * unit,
                unit - kKeyGap * unit);
}

QSize KeyboardPicture::sizeHint() const {
  // Each key is two font heights, so a font 16 pixels high asks for 480 by 166.
  const int unit = fontMetrics().height() * 2;
  return {15 * unit, static_cast<int>(5.2 * unit)};
}

void KeyboardPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  for (std::size_t row = 0; row < layout_.rows.size(); ++row) {
    for (std::size_t column = 0; column < layout_.rows[row].size(); ++column) {
      const int r = static_cast<int>(row);
      const int c = static_cast<int>(column);
      const QRectF rect = keyRect(r, c);
      const QColor fill = colorAt(r, c);
      painter.setPen(QPen(QColor(90, 90, 90), 1));
      painter.setBrush(fill);
      painter.drawRoundedRect(rect, rect.height() / 8, rect.height() / 8);
      // Dark keys take white letters: the ramp's dark end is under 0.18.
      painter.setPen(fill.lightnessF() < 0.45 ? Qt::white : Qt::black);
      const KeyCap& cap = layout_.rows[row][column];
      // The space bar stays blank, but its tooltip still names it as space.
      const QString caption = cap.base == U' ' ? QString() : shownCharacter(cap.base);
      painter.drawText(rect, Qt::AlignCenter, caption);
    }
  }
}

bool KeyboardPicture::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  for (std::size_t row = 0; row < layout_.rows.size(); ++row) {
    for (std::size_t column = 0; column < layout_.rows[row].size(); ++column) {
      // The tooltip asks for the figures of the hovered key's base character.
      if (keyRect(static_cast<int>(row), static_cast<int>(column)).contains(help->pos())) {
        QToolTip::showText(help->globalPos(), figuresOf(layout_.rows[row][column].base), this);
        return true;
      }
    }
  }
  // Outside every key, any open tooltip is hidden.
  QToolTip::hideText();
  event->ignore();
  return true;
}

}  // namespace corvane
