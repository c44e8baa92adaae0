/*
 * Converts between the game's UTF-8 strings and Qt's QString, and builds a QColor from a colour's
 * three channels.
 */
#include "qt/QtText.h"

namespace corvane {

QString fromGameText(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toGameText(const QString& text) { return text.toStdString(); }

QColor toQColor(Color color) { return QColor(color.r, color.g, color.b); }

}  // namespace corvane
