/*
 * Reads a player's figures back from the history database: the player names, each game's counters,
 * per-character key figures by day or summed, and missed words. It also derives typing speed,
 * accuracy, error rate and mean key interval from those counters. Each reader returns an empty
 * list when its query fails, and the key readers skip rows whose character value is not exactly
 * one code point. Key days are day numbers, so sinceMs is divided by the milliseconds in a day
 * before it is compared with them.
 */
#include "history/HistoryQueries.h"

#include <optional>

#include <QSqlQuery>
#include <QVariant>

namespace corvane {

namespace {

constexpr double kKeysPerWord = 5.0;
constexpr double kMsPerMinute = 60000.0;
constexpr std::int64_t kMsPerDay = 86'400'000;

// Reads a column as an unsigned count; a NULL reads as 0.
std::uint64_t count(const QSqlQuery& query, int column) { return query.value(column).toULongLong(); }

}  // namespace

double GameFigures::typingSpeed() const {
  // This is words per minute, counting five keys as a word. For example, 3000 word keys in 120000
  // ms give 3000 / 5 / 2 = 300. Zero typing time gives 0 instead of a division by zero.
  if (typingMs == 0) return 0.0;
  return static_cast<double>(wordKeys) / kKeysPerWord / (static_cast<double>(typingMs) / kMsPerMinute);
}

double GameFigures::accuracy() const {
  // With no keys pressed, accuracy counts as 1.
  return keys == 0 ? 1.0 : static_cast<double>(correctKeys) / static_cast<double>(keys);
}

double KeyFigures::errorRate() const {
  // Misses as a share of attempts; 0 when nothing was attempted.
  return attempts() == 0 ? 0.0 : static_cast<double>(misses) / static_cast<double>(attempts());
}

double KeyFigures::meanMs() const {
  // The mean time between keys: 1200 ms over 4 intervals gives 300.
  return intervalCount == 0 ? 0.0 : static_cast<double>(intervalMsSum) / static_cast<double>(intervalCount);
}

QStringList historyPlayers(const QSqlDatabase& database) {
  QSqlQuery query(database);
  // The most recently active player comes first, and ties are ordered by name. A failed query
  // gives an empty list.
  query.exec(QStringLiteral("SELECT player FROM games GROUP BY player ORDER BY MAX(started_at) DESC, player"));
  QStringList players;
  while (query.next()) players << query.value(0).toString();
  return players;
}

std::vector<GameFigures> gamesOf(const QSqlDatabase& database, const QString& player, std::int64_t sinceMs) {
  QSqlQuery query(database);
  query.setForwardOnly(true);
  query.prepare(QStringLiteral(
      "SELECT started_at, score, stage_reached, words_typed, keys, correct_keys, word_keys, typing_ms, played_ms"
      " FROM games WHERE player = ? AND started_at >= ? ORDER BY started_at"));
  query.addBindValue(player);
  // Only games started at or after sinceMs are returned, oldest first.
  query.addBindValue(QVariant::fromValue(static_cast<qlonglong>(sinceMs)));
  std::vector<GameFigures> games;
  if (!query.exec()) return games;
  while (query.next()) {
    GameFigures game;
    game.startedAtMs = query.value(0).toLongLong();
    game.score = static_cast<std::uint32_t>(count(query, 1));
    game.stageReached = static_cast<std::uint16_t>(count(query, 2));
    game.wordsTyped = count(query, 3);
    game.keys = count(query, 4);
    game.correctKeys = count(query, 5);
    game.wordKeys = count(query, 6);
    game.typingMs = count(query, 7);
    game.playedMs = count(query, 8);
    games.push_back(game);
  }
  return games;
}

namespace {

// A query over one player's days of keys from the day of sinceMs on, run.
bool runKeyDaysQuery(QSqlQuery& query, const QString& sql, const QString& player, std::int64_t sinceMs) {
  query.setForwardOnly(true);
  query.prepare(sql);
  query.addBindValue(player);
  // Integer division turns a time into its day number. For example, 90,000,000 ms gives day 1, so
  // the whole of that day is included.
  query.addBindValue(QVariant::fromValue(static_cast<qlonglong>(sinceMs / kMsPerDay)));
  return query.exec();
}

// The column's one character; nothing for a value that is not one.
std::optional<char32_t> characterIn(const QSqlQuery& query, int column) {
  // toUcs4 counts code points, so a character stored as a UTF-16 surrogate pair still counts as
  // one.
  const QList<uint> points = query.value(column).toString().toUcs4();
  if (points.size() != 1) return std::nullopt;
  return static_cast<char32_t>(points.front());
}

}  // namespace

std::vector<KeyDay> keyDaysOf(const QSqlDatabase& database, const QString& player, std::int64_t sinceMs) {
  QSqlQuery query(database);
  std::vector<KeyDay> days;
  if (!runKeyDaysQuery(query,
                       QStringLiteral("SELECT day, character, hits, misses, interval_ms_sum, interval_count"
                                      " FROM key_days WHERE player = ? AND day >= ? ORDER BY day, character"),
                       player, sinceMs)) {
    return days;
  }
  while (query.next()) {
    const std::optional<char32_t> character = characterIn(query, 1);
    // A row whose value is empty or longer than one character is dropped.
    if (!character) continue;
    days.push_back({query.value(0).toLongLong(), *character, count(query, 2), count(query, 3), count(query, 4),
                    count(query, 5)});
  }
  return days;
}

std::vector<KeyFigures> keysOf(const QSqlDatabase& database, const QString& player, std::int64_t sinceMs) {
  QSqlQuery query(database);
  std::vector<KeyFigures> keys;
  // This sums every day from sinceMs's day on, giving one row per character.
  if (!runKeyDaysQuery(query,
                       QStringLiteral("SELECT character, SUM(hits), SUM(misses), SUM(interval_ms_sum), "
                                      "SUM(interval_count) FROM key_days WHERE player = ? AND day >= ?"
                                      " GROUP BY character ORDER BY character"),
                       player, sinceMs)) {
    return keys;
  }
  while (query.next()) {
    const std::optional<char32_t> character = characterIn(query, 0);
    if (!character) continue;
    KeyFigures key;
    key.character = *character;
    key.hits = count(query, 1);
    key.misses = count(query, 2);
    key.intervalMsSum = count(query, 3);
    key.intervalCount = count(query, 4);
    keys.push_back(key);
  }
  return keys;
}

std::vector<MissedWord> missedWordsOf(const QSqlDatabase& database, const QString& player) {
  QSqlQuery query(database);
  query.setForwardOnly(true);
  query.prepare(QStringLiteral(
      "SELECT word, misses, typed_right_since, last_missed_at FROM missed_words WHERE player = ? ORDER BY word"));
  query.addBindValue(player);
  std::vector<MissedWord> words;
  if (!query.exec()) return words;
  while (query.next()) {
    // toStdString gives the word as UTF-8. Words come back in the database's order by word.
    words.push_back({query.value(0).toString().toStdString(), static_cast<std::uint32_t>(count(query, 1)),
                     static_cast<std::uint32_t>(count(query, 2)), query.value(3).toLongLong()});
  }
  return words;
}

}  // namespace corvane
