#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace corvane {

// One key of a keyboard: what it types alone, with Shift and with AltGr (0
// when nothing).
struct KeyCap {
  char32_t base = 0;
  char32_t shift = 0;
  char32_t altGr = 0;
};

// A keyboard as the Progress window draws it: four rows of keys from the
// digits down, each row further right than the one above, and a space bar.
struct KeyboardLayout {
  QString name;
  std::vector<std::vector<KeyCap>> rows;
  // How far each row starts from the left, in keys.
  std::vector<double> rowOffsets;

  // The row and column of the key that types the character.
  std::optional<std::pair<int, int>> keyFor(char32_t character) const;
};

// The common layouts: US, UK, German, French, Spanish, Italian, Nordic,
// Polish, Russian and Ukrainian, in that order.
const std::vector<KeyboardLayout>& keyboardLayouts();

// The layout of the language the desktop types in; US when there is none.
int layoutIndexFor(const QLocale& locale);

}  // namespace corvane
