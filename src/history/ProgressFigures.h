#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "history/HistoryQueries.h"

namespace corvane {

// The periods the Progress window offers, counted back from now.
enum class ProgressPeriod { Week, Month, Year, AllTime };

// The first moment of a period that ends at nowMs.
std::int64_t periodStartMs(ProgressPeriod period, std::int64_t nowMs);

// The best and the median game of one day, in typing speed and accuracy.
struct DayFigures {
  QDate day;
  int games = 0;
  double bestSpeed = 0.0;
  double medianSpeed = 0.0;
  double bestAccuracy = 0.0;
  double medianAccuracy = 0.0;
};

// The player's days, oldest first, by the local calendar.
std::vector<DayFigures> figuresByDay(const std::vector<GameFigures>& games);

// A period in four numbers, and its best game by score.
struct ProgressTotals {
  std::optional<GameFigures> bestGame;
  int gamesPlayed = 0;
  std::uint64_t playedMs = 0;
  std::uint64_t wordsTyped = 0;
};

ProgressTotals totalsOf(const std::vector<GameFigures>& games);

// The five characters that hold the player back most, in words: the one
// typed wrong most often for its tries, or the one slowest after the key
// before it. A character needs a few tries to be judged.
QStringList weakestKeys(const std::vector<KeyFigures>& keys, int count = 5);

}  // namespace corvane
