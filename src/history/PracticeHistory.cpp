/*
 * Reads from the history what practices need: the focus of a new practice, the missed words to
 * bring back, and how the characters of the latest practice have gone. Days are UTC days since
 * 1970, milliseconds divided by 86 400 000, as in key_days. practiceProgressOf runs three queries
 * per trained character: the latest practice's characters, the first day each was trained, and its
 * key_days sums on either side of that day.
 */
#include "history/PracticeHistory.h"

#include <QSqlQuery>
#include <QVariant>

#include "history/HistoryQueries.h"
#include "practice/RecentFigures.h"

namespace corvane {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr std::int64_t kDaysLookedBack = 112;
constexpr int kLastGames = 10;
constexpr int kMostMissedWords = 20;

QVariant integer(std::int64_t value) { return QVariant::fromValue(static_cast<qlonglong>(value)); }

// The characters of the player's latest practice that trained any.
QString latestTrainedCharacters(const QSqlDatabase& database, const QString& player) {
  QSqlQuery query(database);
  query.prepare(QStringLiteral("SELECT trained_characters FROM games WHERE player = ? AND practice = 1"
                               " AND trained_characters <> '' ORDER BY started_at DESC LIMIT 1"));
  query.addBindValue(player);
  // With no practice that trained characters, the result is empty, and practiceProgressOf then
  // returns no entries.
  if (!query.exec() || !query.next()) return {};
  return query.value(0).toString();
}

std::int64_t firstDayTrained(const QSqlDatabase& database, const QString& player, const QString& character) {
  QSqlQuery query(database);
  // instr finds the character anywhere in the stored text. With no matching game, MIN is NULL,
  // which reads as 0, day 0.
  query.prepare(QStringLiteral("SELECT MIN(started_at) FROM games WHERE player = ? AND practice = 1"
                               " AND instr(trained_characters, ?) > 0"));
  query.addBindValue(player);
  query.addBindValue(character);
  if (!query.exec() || !query.next()) return 0;
  return query.value(0).toLongLong() / kMsPerDay;
}

void addBeforeAndSince(const QSqlDatabase& database, const QString& player, const QString& character,
                       TrainedProgress& progress) {
  QSqlQuery query(database);
  // Rows fall into two groups: days from the first practice on (true, since) and the 112 days
  // before it (false, before). Example: with sinceDay 20000, days 19888 to 19999 go to before and
  // 20000 onward to since. A group with no rows leaves its figures empty.
  query.prepare(QStringLiteral(
      "SELECT day >= ?, SUM(hits), SUM(misses), SUM(interval_ms_sum), SUM(interval_count) FROM key_days"
      " WHERE player = ? AND character = ? AND day >= ? GROUP BY day >= ?"));
  query.addBindValue(integer(progress.sinceDay));
  query.addBindValue(player);
  query.addBindValue(character);
  query.addBindValue(integer(progress.sinceDay - kDaysLookedBack));
  query.addBindValue(integer(progress.sinceDay));
  if (!query.exec()) return;
  while (query.next()) {
    CharacterFigures& figures = query.value(0).toBool() ? progress.since : progress.before;
    // Filled in the query's column order: hits, misses, interval sum, interval count.
    figures = {query.value(1).toDouble(), query.value(2).toDouble(), query.value(3).toDouble(),
               query.value(4).toDouble()};
  }
}

}  // namespace

PracticeFocus practiceFocusOf(const QSqlDatabase& database, const QString& player, std::int64_t nowMs) {
  const std::int64_t today = nowMs / kMsPerDay;
  // The window starts at midnight UTC 112 days before today's UTC day.
  const std::vector<KeyDay> days = keyDaysOf(database, player, (today - kDaysLookedBack) * kMsPerDay);
  return practiceFocus(recentFigures(days, today));
}

std::vector<std::string> wordsToPractise(const QSqlDatabase& database, const QString& player) {
  QSqlQuery query(database);
  query.prepare(QStringLiteral(
      "SELECT word FROM missed_words WHERE player = ? AND last_missed_at >= coalesce((SELECT started_at FROM games"
      " WHERE player = ? ORDER BY started_at DESC LIMIT 1 OFFSET ?), 0)"
      " ORDER BY misses DESC, last_missed_at DESC, word LIMIT ?"));
  query.addBindValue(player);
  query.addBindValue(player);
  query.addBindValue(kLastGames - 1);
  query.addBindValue(kMostMissedWords);
  std::vector<std::string> words;
  if (!query.exec()) return words;
  while (query.next()) words.push_back(query.value(0).toString().toStdString());
  return words;
}

std::vector<TrainedProgress> practiceProgressOf(const QSqlDatabase& database, const QString& player) {
  std::vector<TrainedProgress> progress;
  for (const char32_t character : latestTrainedCharacters(database, player).toStdU32String()) {
    const QString text = QString::fromUcs4(&character, 1);
    TrainedProgress trained{character, firstDayTrained(database, player, text), {}, {}};
    addBeforeAndSince(database, player, text, trained);
    progress.push_back(trained);
  }
  return progress;
}

}  // namespace corvane
