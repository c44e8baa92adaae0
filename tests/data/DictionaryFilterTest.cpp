// A system dictionary gives the game its practice words only, and the
// dictionary folder is read by language, each list once.
#include "data/DictionaryFilter.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>

#include "data/SystemWordLists.h"

namespace corvane {
namespace {

// A fake dictionary folder, removed at the end of the test.
class TemporaryFolder {
 public:
  // mkdtemp fills in the XXXXXX of the pattern in place and creates the folder, so it is handed
  // the string's own writable buffer.
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-dict-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  // remove_all deletes the folder together with every list a test wrote into it.
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(DictionaryFilter, KeepsPracticeWordsOnly) {
  struct Case {
    const char* word;
    bool kept;
  };
  // Kept words are lowercase in any script, two letters or more, with single hyphens or
  // apostrophes inside; a single letter, a capital, a trailing 's with either apostrophe, digits,
  // a hyphen at an end or doubled, dots, a leading apostrophe, a space or nothing are all dropped.
  const Case cases[] = {
      {"cat", true},         {"mother-in-law", true}, {"o'clock", true},    {"żółw", true},
      {"п'ять", true},       {"ψυχή", true},         {"straße", true},     {"ab", true},
      {"a", false},          {"Paris", false},        {"Київ", false},      {"dog's", false},
      {"dog’s", false},      {"r2d2", false},         {"-ish", false},      {"co-", false},
      {"well--being", false}, {"e.g.", false},        {"rock'n'roll", true}, {"'tis", false},
      {"hello world", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isPracticeWord(c.word), c.kept) << c.word;

  // "Anna" goes for its capital, "ann's" for the possessive, "x" for its one letter; the survivors
  // keep their order.
  WordList lines = {"Anna", "anna", "ann's", "bob", "x"};
  keepPracticeWords(lines);
  EXPECT_EQ(lines, (WordList{"anna", "bob"}));
}

TEST(SystemWordLists, NamesTheListsOfAFakeDictionaryFolderByLanguage) {
  const TemporaryFolder folder;
  const auto write = [&folder](const std::string& name, const std::string& text) {
    std::ofstream(folder.path() / name, std::ios::binary) << text;
  };
  write("ukrainian", "кіт\nКиїв\nп'ять\n");
  write("ngerman", "Haus\ngehen\nschön\n");
  write("american-english", "cat\ncat's\nParis\n");
  write("README.select-wordlist", "notes");
  write("words.pre-dictionaries-common", "old");
  write("mystery", "abc\n");
  // The "words" link points at american-english, and the expected languages hold English once, so
  // the linked list is not named twice.
  std::filesystem::create_symlink(folder.path() / "american-english", folder.path() / "words");
  // A folder named like a language is no list; neither are the README or the words.pre- file,
  // while an unknown name keeps its file name as its language.
  std::filesystem::create_directory(folder.path() / "polish");

  const std::vector<SystemWordList> lists = findSystemWordLists(folder.path());
  std::vector<std::string> languages;
  for (const SystemWordList& list : lists) languages.push_back(list.language);
  EXPECT_EQ(languages, (std::vector<std::string>{"English (American)", "German", "Ukrainian", "mystery"}));

  // With the flag false counting runs to the end: кіт and п'ять (not Київ), gehen and schön (not
  // Haus), and cat alone.
  const std::atomic<bool> keepGoing{false};
  EXPECT_EQ(countPracticeWords(folder.path() / "ukrainian", keepGoing), 2u);
  EXPECT_EQ(countPracticeWords(folder.path() / "ngerman", keepGoing), 2u);
  EXPECT_EQ(countPracticeWords(folder.path() / "american-english", keepGoing), 1u);
  EXPECT_EQ(countPracticeWords(folder.path() / "polish", keepGoing), std::nullopt);
  // A flag already set stops the count, which then gives no number at all.
  const std::atomic<bool> stopped{true};
  EXPECT_EQ(countPracticeWords(folder.path() / "ukrainian", stopped), std::nullopt);
}

TEST(SystemWordLists, AFolderThatCannotBeReadHasNoLists) {
  EXPECT_TRUE(findSystemWordLists("/no/such/folder").empty());
  const TemporaryFolder folder;
  std::filesystem::permissions(folder.path(), std::filesystem::perms::none);
  // As root the folder stays readable; either way nothing breaks.
  EXPECT_LE(findSystemWordLists(folder.path()).size(), 0u);
  // Write access comes back so the folder can be removed at the end of the test.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
}

TEST(SystemWordLists, LanguagesOfDebianNames) {
  // A size suffix becomes a second bracket, and a name the table lacks comes back unchanged.
  EXPECT_EQ(languageOfWordList("polish"), "Polish");
  EXPECT_EQ(languageOfWordList("british-english-huge"), "English (British) (huge)");
  EXPECT_EQ(languageOfWordList("bokmaal"), "Norwegian (Bokmål)");
  EXPECT_EQ(languageOfWordList("klingon"), "klingon");
}

}  // namespace
}  // namespace corvane
