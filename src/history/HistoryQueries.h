#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "practice/KeyDay.h"
#include "practice/MissedWords.h"

namespace corvane {

// One game as the Progress window sees it.
struct GameFigures {
  std::int64_t startedAtMs = 0;
  std::uint32_t score = 0;
  std::uint16_t stageReached = 0;
  std::uint64_t wordsTyped = 0;
  std::uint64_t keys = 0;
  std::uint64_t correctKeys = 0;
  std::uint64_t wordKeys = 0;
  std::uint64_t typingMs = 0;
  std::uint64_t playedMs = 0;

  // Words a minute within words, five keys a word, as the Statistics
  // dialog counts it.
  double typingSpeed() const;
  // Correct keys over all keys, 0 to 1; 1 without a key.
  double accuracy() const;
};

// One character over many games.
struct KeyFigures {
  char32_t character = 0;
  std::uint64_t hits = 0;
  std::uint64_t misses = 0;
  std::uint64_t intervalMsSum = 0;
  std::uint64_t intervalCount = 0;

  std::uint64_t attempts() const { return hits + misses; }
  // Misses over attempts, 0 to 1.
  double errorRate() const;
  // The mean time from the key before it within a word; 0 when unknown.
  double meanMs() const;
};

// Every player in the history, the one who played last first.
QStringList historyPlayers(const QSqlDatabase& database);
// The player's games since the moment given, oldest first.
std::vector<GameFigures> gamesOf(const QSqlDatabase& database, const QString& player, std::int64_t sinceMs);
// The player's characters over the days since the one of the moment given
// (UTC), in character order: a period's keys start with the whole of its
// first day.
std::vector<KeyFigures> keysOf(const QSqlDatabase& database, const QString& player, std::int64_t sinceMs);
// The player's characters day by day since the day of the moment given
// (UTC), oldest first: what a practice weighs by age.
std::vector<KeyDay> keyDaysOf(const QSqlDatabase& database, const QString& player, std::int64_t sinceMs);

// Every word the player missed and has not yet typed right twice since.
std::vector<MissedWord> missedWordsOf(const QSqlDatabase& database, const QString& player);

}  // namespace corvane
