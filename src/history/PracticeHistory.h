#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>

#include "practice/PracticeFocus.h"

namespace corvane {

// The characters a player's practice trains, from their keys of the last
// 112 days (eight half-lives: an older day would weigh under 0.4 %), as of
// the moment given. A player without enough recent keys to judge one
// character practises the starting set; one whose keys show no weakness
// gets an empty focus.
PracticeFocus practiceFocusOf(const QSqlDatabase& database, const QString& player, std::int64_t nowMs);

}  // namespace corvane
