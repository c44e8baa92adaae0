#pragma once

#include <QSqlDatabase>
#include <QString>

namespace corvane {

// Writes the whole history to two CSV files in the folder, games.csv (a
// game a line) and keys.csv (a character of a game a line, with its game's
// number), each with a header row. Times are UTC in ISO 8601. Each file is
// written whole under a temporary name and then renamed, so a failed
// export leaves no half file. Returns what went wrong, empty on success.
QString exportHistory(const QSqlDatabase& database, const QString& folder);

}  // namespace corvane
