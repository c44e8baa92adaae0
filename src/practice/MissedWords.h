#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// How one word went in one game: typed right, or let escape or mistyped,
// and how often it was typed right after its last miss in that game.
struct WordOutcome {
  std::uint32_t typedRight = 0;
  std::uint32_t missed = 0;
  std::uint32_t typedRightSinceMiss = 0;

  bool operator==(const WordOutcome&) const = default;
};

// A game's words by their text as shown.
using WordOutcomes = std::map<std::string, WordOutcome>;

// A word the player missed, kept until it has been typed right twice since
// its last miss, in any game.
struct MissedWord {
  std::string word;
  std::uint32_t misses = 0;
  std::uint32_t typedRightSince = 0;
  std::int64_t lastMissedMs = 0;

  bool operator==(const MissedWord&) const = default;
};

// A word typed right this many times since its last miss is learnt.
inline constexpr std::uint32_t kRightTypingsToRetire = 2;

// The same word whether or not the game showed it with a capital first
// letter, as it does with every other word.
bool sameWord(std::string_view shown, std::string_view other);

// The player's missed words once a game that started at atMs is added: a
// word missed again counts once more and starts over towards its two right
// typings; a word typed right counts towards them; a word typed right twice
// since its last miss is dropped. Words typed right and never missed are
// not kept.
std::vector<MissedWord> withGame(std::vector<MissedWord> missed, const WordOutcomes& game, std::int64_t atMs);

}  // namespace corvane
