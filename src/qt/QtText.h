#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "toolkit/Color.h"

namespace corvane {

// The game speaks Windows-1252; Qt speaks Unicode.
QString fromCp1252(const std::string& text);
// Characters the code page has no byte for become '?', as the desktop's own
// conversion would do.
std::string toCp1252(const QString& text);

QColor toQColor(Color color);

}  // namespace corvane
