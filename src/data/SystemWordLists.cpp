/*
 * Lists the word files of a dictionary folder, names each by language and counts the practice
 * words a file would give. findSystemWordLists walks the folder once, keeps regular files that
 * pass isListFile and are not symbolic links, labels each through languageOfWordList and sorts the
 * result by that label. countPracticeWords reads and decodes a file, then filters it with
 * keepPracticeWords and filterWords. It checks the stop flag between these steps, so a caller on
 * another thread can abandon a long file early.
 */
#include "data/SystemWordLists.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>
#include <utility>

#include "data/DictionaryFilter.h"
#include "data/WordFileText.h"

namespace corvane {

namespace {

// Debian's names for its word lists, without a variant's suffix.
constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kLanguages{{
    {"american-english", "English (American)"},
    {"british-english", "English (British)"},
    {"canadian-english", "English (Canadian)"},
    {"australian-english", "English (Australian)"},
    {"ngerman", "German"},
    {"ogerman", "German (old spelling)"},
    {"swiss", "German (Swiss)"},
    {"french", "French"},
    {"spanish", "Spanish"},
    {"italian", "Italian"},
    {"portuguese", "Portuguese"},
    {"brazilian", "Portuguese (Brazilian)"},
    {"dutch", "Dutch"},
    {"swedish", "Swedish"},
    {"danish", "Danish"},
    {"bokmaal", "Norwegian (Bokmål)"},
    {"nynorsk", "Norwegian (Nynorsk)"},
    {"norsk", "Norwegian"},
    {"catalan", "Catalan"},
    {"polish", "Polish"},
    {"czech", "Czech"},
    {"ukrainian", "Ukrainian"},
    {"bulgarian", "Bulgarian"},
    {"russian", "Russian"},
    {"greek", "Greek"},
    {"turkish", "Turkish"},
    {"finnish", "Finnish"},
    {"faroese", "Faroese"},
    {"galician-minimos", "Galician"},
    {"gaelic", "Irish"},
}};

// Notes, backups and the system's own choice among the lists.
bool isListFile(const std::string& name) {
  // A name is refused when it starts with "README" or ".", holds any dot, ends in "~", or is
  // "words" or "select-wordlist".
  return !name.starts_with("README") && !name.starts_with('.') && name != "words" && name.find('.') == std::string::npos &&
         !name.ends_with('~') && name != "select-wordlist";
}

}  // namespace

// The first table entry that matches wins, in table order: "american-english-huge" fails the exact
// test but passes the prefix test and gives "English (American) (huge)". A name that matches no
// entry comes back unchanged.
std::string languageOfWordList(const std::string& fileName) {
  for (const auto& [name, language] : kLanguages) {
    if (fileName == name) return std::string(language);
    // "american-english-huge", "british-english-insane": the size of the list.
    if (fileName.starts_with(std::string(name) + "-")) {
      // The suffix begins just past the hyphen: for "british-english-insane" that is index 16,
      // giving "insane".
      return std::string(language) + " (" + fileName.substr(name.size() + 1) + ")";
    }
  }
  return fileName;
}

std::vector<SystemWordList> findSystemWordLists(const std::filesystem::path& folder) {
  std::vector<SystemWordList> lists;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return lists;
  // The loop ends at the end of the folder or at the first failed step, and keeps the lists found
  // before it.
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    std::error_code noStatus;
    // Links are skipped even when they point at a regular file, so a link such as "words" never
    // lists a file twice. An entry whose status cannot be read counts as not regular and is
    // skipped.
    if (!isListFile(name) || entries->is_symlink(noStatus) || !entries->is_regular_file(noStatus)) continue;
    lists.push_back({entries->path(), languageOfWordList(name)});
  }
  // Lists are ordered by the shown label, compared byte by byte, not by file name.
  std::sort(lists.begin(), lists.end(), [](const SystemWordList& a, const SystemWordList& b) {
    return a.language < b.language;
  });
  return lists;
}

std::optional<std::size_t> countPracticeWords(const std::filesystem::path& path, const std::atomic<bool>& stop) {
  const auto bytes = readWordFileBytes(path);
  if (!bytes || stop) return std::nullopt;
  WordList words = decodeWordFile(*bytes).lines;
  if (stop) return std::nullopt;
  // The count is taken after the same filters the game applies to a chosen list.
  keepPracticeWords(words);
  filterWords(words);
  return words.size();
}

}  // namespace corvane
