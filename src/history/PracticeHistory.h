#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "practice/PracticeFocus.h"
#include "practice/PracticeProgress.h"

namespace corvane {

// The characters a player's practice trains, from their keys of the last
// 112 days (eight half-lives: an older day would weigh under 0.4 %), as of
// the moment given. A player without enough recent keys to judge one
// character practises the starting set; one whose keys show no weakness
// gets an empty focus.
PracticeFocus practiceFocusOf(const QSqlDatabase& database, const QString& player, std::int64_t nowMs);

// The words a practice of missed words brings back: the 20 the player
// missed most among those missed in their last 10 games and not typed right
// twice since, the most missed first.
std::vector<std::string> wordsToPractise(const QSqlDatabase& database, const QString& player);

// How the characters of the player's latest practice went: each one's
// figures from the day of the first practice that trained it on, against
// the 112 days before. Empty when the player has not practised characters.
std::vector<TrainedProgress> practiceProgressOf(const QSqlDatabase& database, const QString& player);

}  // namespace corvane
