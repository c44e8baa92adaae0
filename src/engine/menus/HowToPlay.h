#pragma once

// What a new player needs to know before the first game: the How to play
// window shows it, and so does the field between games.

#include <cstdint>
#include <vector>

#include "field/WordKind.h"

namespace corvane {

// A kind of word, named as the player sees it, and what it does.
struct KindLesson {
  std::uint8_t kind;
  const char* name;
  const char* does;
};

struct MainMenu;
class MenuItem;

// A command and the menu entries whose shortcut keys give it.
struct KeyLesson {
  std::vector<const MenuItem*> items;
  const char* does;
};

inline constexpr const char* kPressToPlay = "Press F2 to play";

inline constexpr const char* kTypingLesson =
    "Type a word, first character first, to destroy it. Capitals must be typed as capitals.";

inline constexpr const char* kAlphabetLesson =
    "Words in any alphabet: choose a list under Settings \u25B8 Words \u25B8 Word list\u2026";

inline constexpr KindLesson kKindLessons[] = {
    {kFaller, "faller", "falls; wears the ground away where it lands"},
    {kFastFaller, "fast faller", "falls faster, worth twice as much"},
    {kRapidFaller, "rapid faller", "falls fastest, worth five times as much"},
    {kRightGlider, "glider", "crosses the field sideways"},
    {kRightDropper, "dropper", "flies across the top and drops fallers"},
    {kRiser, "riser", "climbs from the bottom and launches droppers"},
};

// Shown beside one block of each standing ground level, 1 to 7, each
// labelled with its level: the number of words the cell can still take.
inline constexpr const char* kGroundLesson =
    "Ground: a cell's colour counts the fallers it can still take, yellow 1 to white 7. "
    "The game is over when the last cell falls; long words of the harder kinds rebuild cells.";

// The keys worth knowing, named by the menu entries they belong to, so
// they are always the keys the menu answers to.
std::vector<KeyLesson> keyLessons(const MainMenu& menu);

}  // namespace corvane
