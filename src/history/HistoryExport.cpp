/*
 * Exports the history as CSV. Each SELECT is run, its column names become the header row, every
 * value is turned into text, and the whole text is written through QSaveFile. Columns named
 * started_at or ended_at hold milliseconds since the Unix epoch and are written as UTC ISO 8601
 * times with milliseconds. keys.csv is written only after games.csv succeeds, and the first
 * problem met is returned.
 */
#include "history/HistoryExport.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "history/CsvWriter.h"

namespace corvane {

namespace {

QString utcTime(qlonglong ms) {
  // The value is read as milliseconds since the Unix epoch, in UTC.
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

// A query's columns as the header, its rows below; the columns named in
// `times` hold milliseconds and are written as times.
bool writeCsv(const QSqlDatabase& database, const QString& statement, const QStringList& times, const QString& path,
              QString& problem) {
  QSqlQuery query(database);
  query.setForwardOnly(true);
  if (!query.exec(statement)) {
    problem = QStringLiteral("The history could not be read.");
    return false;
  }
  CsvWriter csv;
  const QSqlRecord columns = query.record();
  QStringList header;
  // Header names come from the query's aliases, so games.csv's first column is headed game, not
  // id.
  for (int column = 0; column < columns.count(); ++column) header << columns.fieldName(column);
  csv.addRecord(header);
  while (query.next()) {
    QStringList fields;
    for (int column = 0; column < columns.count(); ++column) {
      const QVariant value = query.value(column);
      // A column is written as a time only when its header name is in times. keys.csv selects
      // neither name, so all of its values are plain text.
      fields << (times.contains(header[column]) ? utcTime(value.toLongLong()) : value.toString());
    }
    csv.addRecord(fields);
  }
  QSaveFile file(path);
  // A short write counts as failure. Until commit(), the data sits in a temporary file, so the
  // target is replaced only when everything was written.
  if (!file.open(QIODevice::WriteOnly) || file.write(csv.bytes()) != csv.bytes().size() || !file.commit()) {
    problem = QStringLiteral("%1 could not be written.").arg(QDir::toNativeSeparators(path));
    return false;
  }
  return true;
}

}  // namespace

QString exportHistory(const QSqlDatabase& database, const QString& folder) {
  const QDir dir(folder);
  if (!dir.exists() && !QDir().mkpath(folder)) {
    return QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder));
  }
  QString problem;
  const QStringList times = {QStringLiteral("started_at"), QStringLiteral("ended_at")};
  // The && runs the keys export only after the games export succeeded, so problem ends up holding
  // at most one message.
  writeCsv(database,
           QStringLiteral("SELECT id AS game, player, started_at, ended_at, start_stage, stage_reached, score, ending,"
                          " word_source, level, words_typed, words_missed, keys, correct_keys, word_keys, typing_ms,"
                          " played_ms, practice, trained_characters FROM games ORDER BY id"),
           times, dir.filePath(QStringLiteral("games.csv")), problem) &&
      writeCsv(database,
               QStringLiteral("SELECT keys.game, games.player, character, hits, misses, interval_ms_sum,"
                              " interval_count, wrong_1, wrong_1_count, wrong_2, wrong_2_count, wrong_3,"
                              " wrong_3_count FROM keys JOIN games ON keys.game = games.id"
                              " ORDER BY keys.game, character"),
               times, dir.filePath(QStringLiteral("keys.csv")), problem);
  return problem;
}

}  // namespace corvane
