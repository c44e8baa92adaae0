#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// One word list of the system's dictionary folder.
struct SystemWordList {
  std::filesystem::path path;
  // The language in English ("Ukrainian", "German"), or the file's name
  // when the game does not know it.
  std::string language;
};

// Where Debian's word lists live.
inline const std::filesystem::path kSystemDictionaryFolder = "/usr/share/dict";

// The word lists of a dictionary folder, by language, each file once:
// "words" and other links to a list of the folder are left out, and so are
// the folder's notes and backups. A folder that cannot be read has none.
std::vector<SystemWordList> findSystemWordLists(const std::filesystem::path& folder);

// The language of a list by its Debian file name: "ngerman" is German,
// "american-english" is English (American).
std::string languageOfWordList(const std::string& fileName);

// The number of practice words a dictionary gives the game, reading the
// file as the game will; nothing when it cannot be read or when stop is set
// meanwhile.
std::optional<std::size_t> countPracticeWords(const std::filesystem::path& path,
                                              const std::atomic<bool>& stop);

}  // namespace corvane
