#include "qt/QtText.h"

#include "toolkit/Cp1252.h"

namespace corvane {

QString fromCp1252(const std::string& text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (const char byte : text) characters.push_back(cp1252ToUnicode(static_cast<unsigned char>(byte)));
  return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

std::string toCp1252(const QString& text) {
  std::string bytes;
  for (const char32_t character : text.toUcs4()) {
    bytes.push_back(static_cast<char>(unicodeToCp1252(character).value_or('?')));
  }
  return bytes;
}

QColor toQColor(Color color) { return QColor(color.r, color.g, color.b); }

}  // namespace corvane
