#pragma once

#include <QColor>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <map>
#include <vector>

#include "dialogs/progress/KeyboardLayouts.h"
#include "history/HistoryQueries.h"

namespace corvane {

// A keyboard coloured by how each key went: by its share of wrong keys, or
// by its mean time after the key before it in a word. A key sums the
// characters it types (a and A, and its AltGr character); the pointer over a
// key shows its figures. Keys without figures stay grey. The colours run
// from pale to dark, so that the order reads in any colour vision.
class KeyboardPicture : public QWidget {
 public:
  enum class Colouring { ByErrors, ByTime };

  explicit KeyboardPicture(QWidget* parent = nullptr);

  void setLayout(const KeyboardLayout& layout);
  void setKeys(const std::vector<KeyFigures>& keys);
  void setColouring(Colouring colouring);

  // The colour of the key that types the character; invalid when the
  // layout has no key for it.
  QColor colorOf(char32_t character) const;
  // The figures of that key, as the pointer shows them.
  QString figuresOf(char32_t character) const;
  // The characters typed that the layout has no key for, in words.
  QStringList unplacedCharacters() const;

  // The colour for a share of the way from best (0) to worst (1).
  static QColor rampColor(double share);
  static inline const QColor kNoFiguresColor{225, 225, 225};

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  const KeyFigures* figuresAt(int row, int column) const;
  QRectF keyRect(int row, int column) const;
  QColor colorAt(int row, int column) const;
  void sumKeys();

  KeyboardLayout layout_;
  std::vector<KeyFigures> keys_;
  // The figures of each key, summed over its characters, by row and column.
  std::map<std::pair<int, int>, KeyFigures> keyFigures_;
  Colouring colouring_ = Colouring::ByErrors;
  double worstErrorRate_ = 0.0;
  double fastestMs_ = 0.0;
  double slowestMs_ = 0.0;
};

}  // namespace corvane
