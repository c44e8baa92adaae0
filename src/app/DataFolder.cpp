/*
 * Finds the desktop's per-user writable data location and makes it the current directory, creating
 * it first. Each failing step returns a message naming the path with native separators, and
 * success returns an empty string.
 */
#include "app/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace corvane {

QString dataFolderPath() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString enterDataFolder() {
  const QString path = dataFolderPath();
  if (path.isEmpty()) return QStringLiteral("The desktop names no folder for the player's data.");
  const QString shown = QDir::toNativeSeparators(path);
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(path)) return QStringLiteral("The folder %1 could not be created.").arg(shown);
  if (!QDir::setCurrent(path)) return QStringLiteral("The folder %1 could not be opened.").arg(shown);
  return {};
}

}  // namespace corvane
