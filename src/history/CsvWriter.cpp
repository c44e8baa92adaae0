/*
 * Builds CSV text in memory one record at a time; bytes() returns everything added so far.
 */
#include "history/CsvWriter.h"

namespace corvane {

namespace {

QString csvField(const QString& text) {
  const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                      text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
  if (!quoted) return text;
  QString doubled = text;
  // For example, the text say "hi", now becomes "say ""hi"", now" with its inner quotes doubled.
  doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + doubled + QLatin1Char('"');
}

}  // namespace

void CsvWriter::addRecord(const QStringList& fields) {
  QStringList written;
  for (const QString& field : fields) written << csvField(field);
  bytes_ += written.join(QLatin1Char(',')).toUtf8();
  bytes_ += "\r\n";
}

}  // namespace corvane
