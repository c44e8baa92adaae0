/*
 * Turns a player's game and key figures into what the Progress window shows: the start of a
 * period, each day's best and median speed and accuracy, a period's totals with its best game, and
 * sentences naming the weakest characters. Each function works only on the vectors it is given.
 * Days are local calendar days through QDateTime.
 */
#include "history/ProgressFigures.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <map>

namespace corvane {

namespace {

constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;
// Fewer tries than this say nothing about a character.
constexpr std::uint64_t kTriesToJudge = 5;

// Takes a copy, so sorting leaves the caller's order alone. The input must not be empty. Example:
// {30, 40, 50, 60} gives (40 + 50) / 2 = 45.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

QString shownCharacter(char32_t character) {
  if (character == U' ') return QStringLiteral("space");
  return QString::fromUcs4(&character, 1);
}

}  // namespace

// Periods have fixed lengths, so a month is 30 days rather than a calendar month; AllTime starts
// at 0, which takes in every game.
std::int64_t periodStartMs(ProgressPeriod period, std::int64_t nowMs) {
  switch (period) {
    case ProgressPeriod::Week: return nowMs - 7 * kMsPerDay;
    case ProgressPeriod::Month: return nowMs - 30 * kMsPerDay;
    case ProgressPeriod::Year: return nowMs - 365 * kMsPerDay;
    case ProgressPeriod::AllTime: break;
  }
  return 0;
}

std::vector<DayFigures> figuresByDay(const std::vector<GameFigures>& games) {
  std::map<QDate, std::vector<const GameFigures*>> days;
  // Local dates, so two games in one UTC day can land on different days. std::map keeps the days
  // in date order, oldest first.
  for (const GameFigures& game : games) days[QDateTime::fromMSecsSinceEpoch(game.startedAtMs).date()].push_back(&game);
  std::vector<DayFigures> figures;
  for (const auto& [day, played] : days) {
    std::vector<double> speeds;
    std::vector<double> accuracies;
    for (const GameFigures* game : played) {
      speeds.push_back(game->typingSpeed());
      accuracies.push_back(game->accuracy());
    }
    // Each day holds at least one game, so max_element and median never see an empty vector.
    figures.push_back({day, static_cast<int>(played.size()), *std::max_element(speeds.begin(), speeds.end()),
                       median(speeds), *std::max_element(accuracies.begin(), accuracies.end()), median(accuracies)});
  }
  return figures;
}

ProgressTotals totalsOf(const std::vector<GameFigures>& games) {
  ProgressTotals totals;
  for (const GameFigures& game : games) {
    ++totals.gamesPlayed;
    totals.playedMs += game.playedMs;
    totals.wordsTyped += game.wordsTyped;
    // Only a strictly higher score replaces the best, so among equal scores the first game in the
    // input is kept.
    if (!totals.bestGame || game.score > totals.bestGame->score) totals.bestGame = game;
  }
  return totals;
}

// Each character is weighed by how much worse than the player's own
// average it is, in errors or in time, whichever is worse; it is named by
// that fault.
QStringList weakestKeys(const std::vector<KeyFigures>& keys, int count) {
  std::uint64_t misses = 0;
  std::uint64_t tries = 0;
  std::uint64_t intervalMs = 0;
  std::uint64_t intervals = 0;
  for (const KeyFigures& key : keys) {
    misses += key.misses;
    tries += key.attempts();
    intervalMs += key.intervalMsSum;
    intervals += key.intervalCount;
  }
  // The averages take in every key, including those with too few tries to be judged themselves.
  const double meanError = tries == 0 ? 0.0 : static_cast<double>(misses) / static_cast<double>(tries);
  const double meanTime = intervals == 0 ? 0.0 : static_cast<double>(intervalMs) / static_cast<double>(intervals);
  struct Weakness {
    const KeyFigures* key;
    double byErrors;
    double byTime;
    double worst() const { return std::max(byErrors, byTime); }
  };
  std::vector<Weakness> weak;
  for (const KeyFigures& key : keys) {
    if (key.attempts() < kTriesToJudge) continue;
    // Each ratio is the key's figure over the player's average. Example: average error 0.04 and
    // the key's 0.10 give byErrors 2.5; average 200 ms and the key's 260 ms give byTime 1.3; the
    // key's weakness is 2.5, and its errors name it.
    const double byErrors = meanError > 0.0 ? key.errorRate() / meanError : 0.0;
    const double byTime = meanTime > 0.0 && key.intervalCount > 0 ? key.meanMs() / meanTime : 0.0;
    // Only what is worse than the player's own average holds them back.
    if (std::max(byErrors, byTime) > 1.0) weak.push_back({&key, byErrors, byTime});
  }
  // A stable sort keeps the input order among equal weaknesses.
  std::stable_sort(weak.begin(), weak.end(), [](const Weakness& a, const Weakness& b) { return a.worst() > b.worst(); });
  if (weak.size() > static_cast<std::size_t>(count)) weak.resize(static_cast<std::size_t>(count));
  // Chosen among the kept keys only; a key with no intervals has a meanMs of 0.
  const auto slowest = std::max_element(weak.begin(), weak.end(), [](const Weakness& a, const Weakness& b) {
    return a.key->meanMs() < b.key->meanMs();
  });
  QStringList said;
  for (auto it = weak.begin(); it != weak.end(); ++it) {
    const KeyFigures& key = *it->key;
    const QString name = shownCharacter(key.character);
    // A key is described by its errors when those weigh at least as much as its time and it has a
    // miss; otherwise by its time.
    if (it->byErrors >= it->byTime && key.misses > 0) {
      // Example: 12 attempts with 3 misses round to 4, giving "1 in 4"; 6 attempts with 5 misses
      // give 1.2, which rounds to 1, so the exact "5 of 6" is shown instead.
      const auto oneIn = std::llround(static_cast<double>(key.attempts()) / static_cast<double>(key.misses));
      // "1 in 1" says less than "5 of 6".
      if (oneIn >= 2) {
        said << QStringLiteral("%1: 1 in %2 typed wrong").arg(name).arg(oneIn);
      } else {
        said << QStringLiteral("%1: %2 of %3 typed wrong").arg(name).arg(key.misses).arg(key.attempts());
      }
    } else {
      said << QStringLiteral("%1: %2, %3 ms")
                  .arg(name, it == slowest ? QStringLiteral("slowest") : QStringLiteral("slow"))
                  .arg(std::llround(key.meanMs()));
    }
  }
  return said;
}

}  // namespace corvane
