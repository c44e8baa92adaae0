#pragma once

namespace corvane {

// Where new words come from: the word list, or strings of random printable
// characters.
enum class WordOrigin { List, RandomStrings };

// How long random strings may be, and how long a typed random string must
// be to rebuild ground.
enum class Level { Amateur, Professional, Meniac, Qel };

// What the player chose in the Settings menu, for the rest of the run. The
// producer and typing read it; the menu shows it.
struct GameSettings {
  WordOrigin wordOrigin = WordOrigin::List;
  Level level = Level::Professional;

  bool randomStrings() const { return wordOrigin == WordOrigin::RandomStrings; }
  bool operator==(const GameSettings&) const = default;
};

}  // namespace corvane
