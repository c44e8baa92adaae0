/*
 * Builds the game's fonts with fallback family lists at fixed pixel sizes, and converts point
 * sizes at 96 dpi.
 */
#include "qt/Fonts.h"

#include <QStringList>

namespace corvane {

QFont desktopFont(const QString& family, int pixelSize) {
  QFont font;
  font.setFamilies(QStringList{family, QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  font.setPixelSize(pixelSize);
  return font;
}

QFont gridFont(int pixelSize) {
  QFont font;
  font.setFamilies(QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(pixelSize);
  // Antialiasing off and bitmaps preferred keep each glyph pixel either fully set or clear.
  font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::PreferBitmap));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Adding 36 rounds to the nearest pixel: 8 points gives (768 + 36) / 72 = 11 pixels.
int pointsToPixels(int points) { return (points * 96 + 36) / 72; }

}  // namespace corvane
