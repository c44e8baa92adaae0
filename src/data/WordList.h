#pragma once

#include <string>
#include <vector>

namespace corvane {

// The candidate words of the Auto word source, in file order, duplicates
// kept. Entries are 8-bit strings in the game's code page.
using WordList = std::vector<std::string>;

inline constexpr std::size_t kLongestWord = 49;

// Drops every empty entry and every entry of 50 bytes or more, keeping the
// order of the rest.
void filterWords(WordList& list);

}  // namespace corvane
