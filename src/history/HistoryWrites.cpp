/*
 * Writes one finished game into the history and removes a player from it. writeGame opens a
 * transaction that takes the write lock, inserts the game row, reads the id SQLite gave it, then
 * adds a row per stage and per character under that id, adds the characters to the player's day
 * totals and rewrites the player's missed words. The first step that fails rolls the whole
 * transaction back, so the file holds all of a game or none of it. deletePlayer clears the player
 * from every table in the same all-or-nothing way. Characters are stored as one-character text
 * through characterText.
 */
#include "history/HistoryWrites.h"

#include <QSqlQuery>
#include <QVariant>

#include "engine/GameRecord.h"
#include "history/HistoryQueries.h"

namespace corvane {

namespace {

// The texts must match the CHECK on games.ending; GroundLost, and any value outside the named
// cases, falls out of the switch to "ground lost".
QString endingText(GameEnding ending) {
  switch (ending) {
    case GameEnding::Closed: return QStringLiteral("closed");
    case GameEnding::Won: return QStringLiteral("won");
    case GameEnding::GroundLost: break;
  }
  return QStringLiteral("ground lost");
}

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Counts are unsigned, but the driver takes SQL integers as qlonglong, so each count is cast
// before binding.
QVariant number(std::uint64_t value) { return QVariant::fromValue(static_cast<qlonglong>(value)); }

bool insertGame(QSqlDatabase& database, const GameRecord& game) {
  // The game row carries the sum of its stages so that a period's chart needs no join; note that
  // typing_ms is filled from wordKeysMs.
  const StageStatistics total = sumOfStages(game.stages);
  QSqlQuery query(database);
  query.prepare(QStringLiteral(
      "INSERT INTO games (player, started_at, ended_at, start_stage, stage_reached, score, ending, word_source,"
      " level, words_typed, words_missed, keys, correct_keys, word_keys, typing_ms, played_ms, practice,"
      " trained_characters) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  // Values are bound by position, so this list must follow the column list above exactly: 18
  // values for 18 placeholders.
  for (const QVariant& value :
       {QVariant(fromUtf8(game.playerName)), QVariant::fromValue(static_cast<qlonglong>(game.startedAtMs)),
        QVariant::fromValue(static_cast<qlonglong>(game.endedAtMs)), number(game.startStage),
        number(game.stageReached), number(game.score), QVariant(endingText(game.ending)),
        QVariant(fromUtf8(game.wordSource)), QVariant(fromUtf8(game.level)), number(total.wordsTyped),
        number(total.wordsMissed), number(total.keys), number(total.correctKeys), number(total.wordKeys),
        number(total.wordKeysMs), number(total.playedMs), number(game.practice ? 1 : 0),
        QVariant(QString::fromStdU32String(game.trainedCharacters))}) {
    query.addBindValue(value);
  }
  return query.exec();
}

bool insertStages(QSqlDatabase& database, qlonglong gameId, const GameRecord& game) {
  QSqlQuery query(database);
  query.prepare(QStringLiteral(
      "INSERT INTO stages (game, stage, words_typed, words_missed, keys, correct_keys, word_keys, typing_ms,"
      " played_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  // One prepared statement serves every stage: each pass binds nine fresh values, the game id and
  // eight figures, and executes. The first row that fails returns false and leaves the rollback to
  // writeGame.
  for (const StageStatistics& stage : game.stages) {
    query.addBindValue(gameId);
    for (std::uint64_t value : {std::uint64_t{stage.stage}, std::uint64_t{stage.wordsTyped},
                                std::uint64_t{stage.wordsMissed}, std::uint64_t{stage.keys},
                                std::uint64_t{stage.correctKeys}, std::uint64_t{stage.wordKeys}, stage.wordKeysMs,
                                std::uint64_t{stage.playedMs}}) {
      query.addBindValue(number(value));
    }
    if (!query.exec()) return false;
  }
  return true;
}

bool insertKeys(QSqlDatabase& database, qlonglong gameId, const GameRecord& game) {
  QSqlQuery query(database);
  query.prepare(QStringLiteral(
      "INSERT INTO keys (game, character, hits, misses, interval_ms_sum, interval_count, wrong_1, wrong_1_count,"
      " wrong_2, wrong_2_count, wrong_3, wrong_3_count) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  // Three, to match the wrong_1 to wrong_3 column pairs.
  constexpr std::size_t kWrongKeysKept = 3;
  for (const auto& [character, counts] : game.keys) {
    query.addBindValue(gameId);
    query.addBindValue(characterText(character));
    query.addBindValue(number(counts.hits));
    query.addBindValue(number(counts.misses));
    query.addBindValue(number(counts.intervalMsSum));
    query.addBindValue(number(counts.intervalCount));
    const auto wrong = counts.commonestWrongKeys(kWrongKeysKept);
    // A slot past the known wrong keys gets a null character and a count of 0. Example: with two
    // wrong keys known, wrong_3 is NULL and wrong_3_count is 0.
    for (std::size_t rank = 0; rank < kWrongKeysKept; ++rank) {
      const bool known = rank < wrong.size();
      query.addBindValue(known ? QVariant(characterText(wrong[rank].first)) : QVariant(QMetaType::fromType<QString>()));
      query.addBindValue(number(known ? wrong[rank].second : 0));
    }
    if (!query.exec()) return false;
  }
  return true;
}

bool addToKeyDays(QSqlDatabase& database, const GameRecord& game) {
  constexpr std::int64_t kMsPerDay = 86'400'000;
  QSqlQuery query(database);
  // The first game of a day inserts the character's row; each later game that day adds its counts
  // to it through excluded.
  query.prepare(QStringLiteral(
      "INSERT INTO key_days (player, day, character, hits, misses, interval_ms_sum, interval_count)"
      " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (player, day, character) DO UPDATE SET"
      " hits = hits + excluded.hits, misses = misses + excluded.misses,"
      " interval_ms_sum = interval_ms_sum + excluded.interval_ms_sum,"
      " interval_count = interval_count + excluded.interval_count"));
  const QString player = fromUtf8(game.playerName);
  // The whole game counts on the UTC day it started, even when it runs past midnight. Example: a
  // start at 86 399 000 ms falls on day 0, and one at 86 400 000 ms on day 1.
  const auto day = static_cast<qlonglong>(game.startedAtMs / kMsPerDay);
  for (const auto& [character, counts] : game.keys) {
    query.addBindValue(player);
    query.addBindValue(day);
    query.addBindValue(characterText(character));
    query.addBindValue(number(counts.hits));
    query.addBindValue(number(counts.misses));
    query.addBindValue(number(counts.intervalMsSum));
    query.addBindValue(number(counts.intervalCount));
    if (!query.exec()) return false;
  }
  return true;
}

// The player's missed words are few (a few hundred at most): read, folded
// with the game's words and written back whole.
bool updateMissedWords(QSqlDatabase& database, const GameRecord& game) {
  const QString player = fromUtf8(game.playerName);
  // The stored list is read before the DELETE below and inside writeGame's transaction, so the
  // delete and the rewrite succeed or fail together.
  const std::vector<MissedWord> missed = withGame(missedWordsOf(database, player), game.words, game.startedAtMs);
  QSqlQuery forget(database);
  // Every stored word goes first, so a word that withGame retired is simply not written back.
  forget.prepare(QStringLiteral("DELETE FROM missed_words WHERE player = ?"));
  forget.addBindValue(player);
  if (!forget.exec()) return false;
  QSqlQuery insert(database);
  insert.prepare(QStringLiteral(
      "INSERT INTO missed_words (player, word, misses, typed_right_since, last_missed_at) VALUES (?, ?, ?, ?, ?)"));
  for (const MissedWord& word : missed) {
    insert.addBindValue(player);
    insert.addBindValue(fromUtf8(word.word));
    insert.addBindValue(number(word.misses));
    insert.addBindValue(number(word.typedRightSince));
    // A moment rather than a count, so it is bound signed, like the game's own times.
    insert.addBindValue(QVariant::fromValue(static_cast<qlonglong>(word.lastMissedMs)));
    if (!insert.exec()) return false;
  }
  return true;
}

bool run(QSqlDatabase& database, const QString& statement) {
  QSqlQuery query(database);
  return query.exec(statement);
}

// ROLLBACK's own result is ignored; returning false lets a caller write return rollBack(database).
bool rollBack(QSqlDatabase& database) {
  run(database, QStringLiteral("ROLLBACK"));
  return false;
}

}  // namespace

// One UCS-4 code unit; a character beyond the Basic Multilingual Plane becomes a surrogate pair
// inside the QString.
QString characterText(char32_t character) { return QString::fromUcs4(&character, 1); }

// The write lock is taken at the start: a transaction that read first could
// find another game's write in its way and fail instead of waiting.
bool writeGame(QSqlDatabase& database, const GameRecord& game) {
  if (!run(database, QStringLiteral("BEGIN IMMEDIATE"))) return false;
  if (!insertGame(database, game)) return rollBack(database);
  QSqlQuery lastId(database);
  // last_insert_rowid is the id of this connection's latest insert, so it must be read before any
  // stage or key row is inserted.
  if (!lastId.exec(QStringLiteral("SELECT last_insert_rowid()")) || !lastId.next()) return rollBack(database);
  const qlonglong gameId = lastId.value(0).toLongLong();
  // The steps short-circuit: the first one that fails skips the rest and rolls everything back.
  if (!insertStages(database, gameId, game) || !insertKeys(database, gameId, game) ||
      !addToKeyDays(database, game) || !updateMissedWords(database, game)) {
    return rollBack(database);
  }
  if (!run(database, QStringLiteral("COMMIT"))) return rollBack(database);
  return true;
}

bool deletePlayer(QSqlDatabase& database, const QString& player) {
  if (!run(database, QStringLiteral("BEGIN IMMEDIATE"))) return false;
  // keys and stages are found through the player's games ids, so they must be deleted before the
  // games rows; the other way round, their subqueries would match nothing.
  for (const QString& statement :
       {QStringLiteral("DELETE FROM keys WHERE game IN (SELECT id FROM games WHERE player = ?)"),
        QStringLiteral("DELETE FROM stages WHERE game IN (SELECT id FROM games WHERE player = ?)"),
        QStringLiteral("DELETE FROM games WHERE player = ?"),
        QStringLiteral("DELETE FROM key_days WHERE player = ?"),
        QStringLiteral("DELETE FROM missed_words WHERE player = ?")}) {
    // A fresh query per statement; each statement has exactly one placeholder, the player.
    QSqlQuery query(database);
    query.prepare(statement);
    query.addBindValue(player);
    if (!query.exec()) return rollBack(database);
  }
  if (!run(database, QStringLiteral("COMMIT"))) return rollBack(database);
  return true;
}

}  // namespace corvane
