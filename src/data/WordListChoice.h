#pragma once

#include <filesystem>

namespace corvane {

// Where the list words come from.
enum class WordListOrigin {
  // "01.txt" in the data folder, or the built-in words without it.
  Classic,
  BuiltIn,
  // A list of the system's dictionary folder: only its practice words.
  Dictionary,
  // Any other word file the player picked.
  File,
};

struct WordListChoice {
  WordListOrigin origin = WordListOrigin::Classic;
  // The file of a Dictionary or File choice.
  std::filesystem::path path;

  bool operator==(const WordListChoice&) const = default;
};

}  // namespace corvane
