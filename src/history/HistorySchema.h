#pragma once

#include <QSqlDatabase>

namespace corvane {

// The history's tables, versioned by PRAGMA user_version: each step takes
// the file from one version to the next, and a file is brought forward
// step by step when it is opened. A released version is never changed: a
// change is a new step.
namespace historySchema {

enum class Migration { Done, NewerFile, Failed };

// The version this build writes.
int currentVersion();
// Brings the file to the current version in one transaction that holds
// the write lock from the start, so that two games opening one new file
// cannot both build it. A file from a newer build is left as it is.
Migration migrate(QSqlDatabase& database);
// Brings the file to `version` only: how an older build left it.
Migration migrateTo(QSqlDatabase& database, int version);
// The file's version; -1 when it cannot be read.
int versionOf(const QSqlDatabase& database);

}  // namespace historySchema

}  // namespace corvane
