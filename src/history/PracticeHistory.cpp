#include "history/PracticeHistory.h"

#include "history/HistoryQueries.h"
#include "practice/RecentFigures.h"

namespace corvane {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr std::int64_t kDaysLookedBack = 112;

}  // namespace

PracticeFocus practiceFocusOf(const QSqlDatabase& database, const QString& player, std::int64_t nowMs) {
  const std::int64_t today = nowMs / kMsPerDay;
  const std::vector<KeyDay> days = keyDaysOf(database, player, (today - kDaysLookedBack) * kMsPerDay);
  return practiceFocus(recentFigures(days, today));
}

}  // namespace corvane
