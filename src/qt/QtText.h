#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "toolkit/Color.h"

namespace corvane {

// The game's texts are UTF-8; Qt's are UTF-16.
QString fromGameText(const std::string& text);
std::string toGameText(const QString& text);

QColor toQColor(Color color);

}  // namespace corvane
