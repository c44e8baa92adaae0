#pragma once

#include <map>
#include <vector>

#include "practice/RecentFigures.h"

namespace corvane {

// A character a practice trains, and how many times as much weight a word
// holding it gets.
struct TrainedCharacter {
  char32_t character = 0;
  double boost = 1.0;

  bool operator==(const TrainedCharacter&) const = default;
};

// The characters a practice trains, the weakest first; empty when nothing
// stands out.
using PracticeFocus = std::vector<TrainedCharacter>;

// At most this many characters are trained at once: the player is told
// which, and more would thin each one's share back towards a normal game.
inline constexpr std::size_t kMostTrainedCharacters = 3;
// The boosts a trained character can have: below the least it is not weak
// enough to train, and beyond the most its words would crowd out the list.
inline constexpr double kLeastTrainedBoost = 1.5;
inline constexpr double kMostBoost = 8.0;

// How much a character's error rate and relative slowness each weigh in
// its weakness, and the attempts it needs to be judged at all.
inline constexpr double kErrorGain = 10.0;
inline constexpr double kSlownessGain = 2.0;
inline constexpr double kJudgedAttempts = 10.0;
inline constexpr double kJudgedIntervals = 5.0;

// The player's weakest characters from their recent figures. A character's
// weakness is how far it lies behind the player's own average, in errors
// and in time:
//   weakness = 10 x (its error rate - the player's error rate)
//            + 2 x (its mean time / the player's mean time - 1),
// each part counted only where the character is worse. So a character
// missed one time in ten more than usual, or one taking one and a half
// times the usual time, is shown twice as often (boost = 1 + weakness, at
// most 8). Errors weigh more: a wrong key costs a retry and breaks the
// word's rhythm, while a slow key costs only its own extra time. A
// character needs 10 recent attempts to be judged, and a boost of at least
// 1.5 to be trained.
PracticeFocus weakestCharacters(const std::map<char32_t, CharacterFigures>& figures);

// The focus of a practice: the weakest characters, or the starting set
// when no character has enough recent attempts to be judged (a new
// player, or one back after months away).
PracticeFocus practiceFocus(const std::map<char32_t, CharacterFigures>& figures);

// For a player without history: q, z and x. They are the rarest letters of
// the common Latin alphabets' words and sit at the little and ring fingers'
// far corners, so a new learner has practised them least and misses them
// most. Each is shown three times as often.
PracticeFocus startingFocus();

}  // namespace corvane
