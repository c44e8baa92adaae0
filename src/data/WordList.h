#pragma once

#include <string>
#include <vector>

namespace corvane {

// The candidate words of the Auto word source, in file order, duplicates
// kept. Entries are the game's text: UTF-8, one character to a cell.
using WordList = std::vector<std::string>;

inline constexpr std::size_t kLongestWord = 49;

// Drops every empty entry and every entry of 50 characters or more, keeping
// the order of the rest.
void filterWords(WordList& list);

}  // namespace corvane
