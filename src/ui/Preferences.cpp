/*
 * Keeps the player's choices in QSettings, either in the user's own store or in a named INI file.
 * The classic-pixels choice reads as off until it is set, and each set is synced at once.
 */
#include "ui/Preferences.h"

namespace corvane {

namespace {

const QString kClassicPixels = QStringLiteral("view/classicPixels");

}  // namespace

Preferences::Preferences() : settings_(QStringLiteral("QEL"), QStringLiteral("corvane")) {}

Preferences::Preferences(const QString& fileName) : settings_(fileName, QSettings::IniFormat) {}

bool Preferences::classicPixels() const { return settings_.value(kClassicPixels, false).toBool(); }

void Preferences::setClassicPixels(bool classic) {
  settings_.setValue(kClassicPixels, classic);
  settings_.sync();
}

}  // namespace corvane
