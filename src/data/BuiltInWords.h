#pragma once

#include <array>
#include <string_view>

#include "data/WordList.h"

namespace corvane {

inline constexpr std::size_t kBuiltInWordCount = 1763;

// The built-in words, used when "01.txt" cannot be read: common English
// words and compounds in alphabetical order of their letters.
extern const std::array<std::string_view, kBuiltInWordCount> kBuiltInWords;

// Empties the list and fills it with the built-in words in table order.
void fillBuiltInWords(WordList& list);

}  // namespace corvane
