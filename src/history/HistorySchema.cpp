#include "history/HistorySchema.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <array>

namespace corvane::historySchema {

namespace {

// Version 1: a row per game with its totals (so that a period's chart needs
// no join), a row per stage and a row per expected character, the three
// commonest wrong keys beside it, and the characters summed by day. Times are milliseconds since 1970, UTC.
const QStringList kVersion1 = {
    QStringLiteral("CREATE TABLE games ("
                   " id INTEGER PRIMARY KEY,"
                   " player TEXT NOT NULL,"
                   " started_at INTEGER NOT NULL,"
                   " ended_at INTEGER NOT NULL,"
                   " start_stage INTEGER NOT NULL,"
                   " stage_reached INTEGER NOT NULL,"
                   " score INTEGER NOT NULL,"
                   " ending TEXT NOT NULL CHECK (ending IN ('ground lost', 'closed', 'won')),"
                   " word_source TEXT NOT NULL,"
                   " level TEXT NOT NULL,"
                   " words_typed INTEGER NOT NULL,"
                   " words_missed INTEGER NOT NULL,"
                   " keys INTEGER NOT NULL,"
                   " correct_keys INTEGER NOT NULL,"
                   " word_keys INTEGER NOT NULL,"
                   " typing_ms INTEGER NOT NULL,"
                   " played_ms INTEGER NOT NULL)"),
    QStringLiteral("CREATE INDEX games_by_player ON games (player, started_at)"),
    QStringLiteral("CREATE TABLE stages ("
                   " game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
                   " stage INTEGER NOT NULL,"
                   " words_typed INTEGER NOT NULL,"
                   " words_missed INTEGER NOT NULL,"
                   " keys INTEGER NOT NULL,"
                   " correct_keys INTEGER NOT NULL,"
                   " word_keys INTEGER NOT NULL,"
                   " typing_ms INTEGER NOT NULL,"
                   " played_ms INTEGER NOT NULL)"),
    QStringLiteral("CREATE INDEX stages_by_game ON stages (game)"),
    QStringLiteral("CREATE TABLE keys ("
                   " game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
                   " character TEXT NOT NULL,"
                   " hits INTEGER NOT NULL,"
                   " misses INTEGER NOT NULL,"
                   " interval_ms_sum INTEGER NOT NULL,"
                   " interval_count INTEGER NOT NULL,"
                   " wrong_1 TEXT, wrong_1_count INTEGER NOT NULL DEFAULT 0,"
                   " wrong_2 TEXT, wrong_2_count INTEGER NOT NULL DEFAULT 0,"
                   " wrong_3 TEXT, wrong_3_count INTEGER NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE INDEX keys_by_game ON keys (game)"),
    // Each player's characters summed by day (days since 1970, UTC), so that
    // a year of keys is a few thousand rows rather than half a million.
    QStringLiteral("CREATE TABLE key_days ("
                   " player TEXT NOT NULL,"
                   " day INTEGER NOT NULL,"
                   " character TEXT NOT NULL,"
                   " hits INTEGER NOT NULL,"
                   " misses INTEGER NOT NULL,"
                   " interval_ms_sum INTEGER NOT NULL,"
                   " interval_count INTEGER NOT NULL,"
                   " PRIMARY KEY (player, day, character)) WITHOUT ROWID"),
};

// Version 2: whether a game was a practice, whose words were chosen to
// train weak characters; every earlier game was not.
const QStringList kVersion2 = {
    QStringLiteral("ALTER TABLE games ADD COLUMN practice INTEGER NOT NULL DEFAULT 0 CHECK (practice IN (0, 1))"),
};

// Version 3: the characters each practice trained (UTF-8, the weakest
// first), so that the Progress window can tell how they went since; and
// each player's missed words, kept until typed right twice since their last
// miss (last_missed_at is the start of the game that missed it).
const QStringList kVersion3 = {
    QStringLiteral("ALTER TABLE games ADD COLUMN trained_characters TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("CREATE TABLE missed_words ("
                   " player TEXT NOT NULL,"
                   " word TEXT NOT NULL,"
                   " misses INTEGER NOT NULL,"
                   " typed_right_since INTEGER NOT NULL,"
                   " last_missed_at INTEGER NOT NULL,"
                   " PRIMARY KEY (player, word)) WITHOUT ROWID"),
};

// Step k takes the file from version k to version k + 1.
const std::array<const QStringList*, 3> kSteps = {&kVersion1, &kVersion2, &kVersion3};

bool run(QSqlDatabase& database, const QString& statement) {
  QSqlQuery query(database);
  return query.exec(statement);
}

Migration rollBack(QSqlDatabase& database, Migration result) {
  run(database, QStringLiteral("ROLLBACK"));
  return result;
}

}  // namespace

int currentVersion() { return static_cast<int>(kSteps.size()); }

int versionOf(const QSqlDatabase& database) {
  QSqlQuery query(database);
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return -1;
  return query.value(0).toInt();
}

Migration migrateTo(QSqlDatabase& database, int version) {
  if (!run(database, QStringLiteral("BEGIN IMMEDIATE"))) return Migration::Failed;
  const int found = versionOf(database);
  if (found < 0) return rollBack(database, Migration::Failed);
  if (found > currentVersion()) return rollBack(database, Migration::NewerFile);
  for (int step = found; step < version; ++step) {
    for (const QString& statement : *kSteps[static_cast<std::size_t>(step)]) {
      if (!run(database, statement)) return rollBack(database, Migration::Failed);
    }
  }
  if (found < version && !run(database, QStringLiteral("PRAGMA user_version = %1").arg(version))) {
    return rollBack(database, Migration::Failed);
  }
  if (!run(database, QStringLiteral("COMMIT"))) return rollBack(database, Migration::Failed);
  return Migration::Done;
}

Migration migrate(QSqlDatabase& database) { return migrateTo(database, currentVersion()); }

}  // namespace corvane::historySchema
