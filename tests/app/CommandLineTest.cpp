// The command line gives the seed, the zoom, the data folder, help and
// version as asked, in either "--option value" or "--option=value", lets
// Qt's own options through, and names every option it does not know, every
// stray argument and every bad value.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <vector>

namespace corvane {
namespace {

// The tests pass only the arguments, with no program name before them, since a lone "stray" is
// reported as an unexpected argument; the brace list is copied into a vector so parseCommandLine
// gets it as one sequence.
CommandLine parse(std::initializer_list<const char*> arguments) {
  const std::vector<const char*> list(arguments);
  return parseCommandLine(list);
}

// Prints the argument list with gtest's own printer, so a failed expectation names the case that
// failed.
std::string shown(std::initializer_list<const char*> arguments) {
  return ::testing::PrintToString(std::vector<const char*>(arguments));
}

// A later repeat of an option wins ("--seed 7 --seed 8" gives 8). One-dash Qt options pass with
// their values, whether split or joined by "=". "--data-folder" takes no value, so a "--seed 5"
// right after it is still read as the seed.
TEST(CommandLine, ReadsEveryOptionAndLetsQtsOwnThrough) {
  struct Case {
    std::initializer_list<const char*> arguments;
    std::optional<std::uint64_t> seed;
    std::optional<int> zoom;
    bool dataFolder, help, version;
  };
  const Case cases[] = {
      {{}, std::nullopt, std::nullopt, false, false, false},
      {{"--seed", "0"}, 0, std::nullopt, false, false, false},
      {{"--seed", "18446744073709551615"}, 18446744073709551615u, std::nullopt, false, false, false},
      {{"--seed=42"}, 42, std::nullopt, false, false, false},
      {{"--seed", "7", "--seed", "8"}, 8, std::nullopt, false, false, false},
      {{"--zoom", "3"}, std::nullopt, 3, false, false, false},
      {{"--zoom=3"}, std::nullopt, 3, false, false, false},
      {{"--zoom=1", "--zoom", "2"}, std::nullopt, 2, false, false, false},
      {{"--zoom", "2", "--seed", "42", "-platform", "offscreen"}, 42, 2, false, false, false},
      {{"-style", "fusion", "-style=windows", "-reverse", "-qwindowgeometry", "800x600", "-stylesheet=a.qss"},
       std::nullopt, std::nullopt, false, false, false},
      {{"-platformtheme", "gtk3", "-display", ":1", "-geometry", "100x100", "-session", "s", "-widgetcount"},
       std::nullopt, std::nullopt, false, false, false},
      {{"--data-folder"}, std::nullopt, std::nullopt, true, false, false},
      {{"--data-folder", "--seed", "5"}, 5, std::nullopt, true, false, false},
      {{"--version"}, std::nullopt, std::nullopt, false, false, true},
      {{"--seed", "1", "--help"}, 1, std::nullopt, false, true, false},
  };
  // Every row must parse with an empty error; each check carries the arguments, so a failure shows
  // which row broke.
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    EXPECT_EQ(line.error, "") << shown(c.arguments);
    EXPECT_EQ(line.seed, c.seed) << shown(c.arguments);
    EXPECT_EQ(line.zoom, c.zoom) << shown(c.arguments);
    EXPECT_EQ(line.useDataFolder, c.dataFolder) << shown(c.arguments);
    EXPECT_EQ(line.showHelp, c.help) << shown(c.arguments);
    EXPECT_EQ(line.showVersion, c.version) << shown(c.arguments);
  }
}

// The folder is kept as written, space included, and the last of two wins: "a" then "b" gives "b".
TEST(CommandLine, TakesTheFolderToExportTheHistoryTo) {
  EXPECT_EQ(parse({}).exportHistoryFolder, std::nullopt);
  EXPECT_EQ(parse({"--export-history", "/tmp/out put"}).exportHistoryFolder, "/tmp/out put");
  EXPECT_EQ(parse({"--export-history=a", "--export-history", "b"}).exportHistoryFolder, "b");
  EXPECT_EQ(parse({"--export-history"}).error, "Missing value after '--export-history'.");
}

// The message quotes the refused text after the range 0 to 2^64 − 1, so each bad-seed check
// compares the exact wording.
std::string notAWholeNumber(const std::string& seed) {
  return "--seed takes a whole number from 0 to 18446744073709551615, not \"" + seed + "\"";
}

// Only the first problem, in argument order, is reported. A "--bogus" in the middle is named even
// though a valid "--seed" follows it. With two bad seeds, "x" is named and "y" is not. A bad zoom
// ahead of a bad seed names the zoom. After "--", "--zoom" is only a stray word. "--data-folder"
// does not swallow the "--seed" after it, so "--seed" lacks its value.
TEST(CommandLine, NamesWhatItCannotUse) {
  struct Case {
    std::initializer_list<const char*> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{"--bogus"}, "Unknown option 'bogus'."},
      {{"-x"}, "Unknown option 'x'."},
      {{"--zoom", "2", "--bogus", "--seed", "1"}, "Unknown option 'bogus'."},
      {{"stray"}, "unexpected argument \"stray\""},
      {{"--seed", "5", "01.txt"}, "unexpected argument \"01.txt\""},
      {{"--", "--zoom"}, "unexpected argument \"--zoom\""},
      {{"--data-folder", "--seed"}, "Missing value after '--seed'."},
      {{"--zoom"}, "Missing value after '--zoom'."},
      {{"--help=yes"}, "Unexpected value after '--help'."},
      {{"--seed", "x", "--seed", "y"}, notAWholeNumber("x")},
      {{"--seed", "1", "--zoom", "9", "--seed", "z"}, "--zoom takes 1, 2 or 3"},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    EXPECT_EQ(line.error, c.error) << shown(c.arguments);
  }
}

// A seed must be plain decimal digits. A sign, a space, a fraction, hex and one past the maximum
// are all refused, and the seed is then left empty.
TEST(CommandLine, NamesASeedThatIsNoWholeNumber) {
  const char* const badSeeds[] = {"", "abc", "-1", "+1", " 1", "1 ", "12x", "1.5", "0x10", "18446744073709551616"};
  for (const char* seed : badSeeds) {
    const CommandLine line = parse({"--seed", seed});
    EXPECT_EQ(line.error, notAWholeNumber(seed)) << seed;
    EXPECT_FALSE(line.seed) << seed;
  }
}

TEST(CommandLine, TakesAZoomFromOneToThree) {
  for (const char* zoom : {"0", "4", "-1", "2x", ""}) {
    // Each bad value is tried both as a separate argument and joined with "="; a joined empty
    // value ("--zoom=") gets the range message, not the missing-value one.
    for (const CommandLine& line : {parse({"--zoom", zoom}), parse({(std::string("--zoom=") + zoom).c_str()})}) {
      EXPECT_FALSE(line.zoom) << zoom;
      EXPECT_EQ(line.error, "--zoom takes 1, 2 or 3") << zoom;
    }
  }
}

// --words takes a readable file, made absolute so that a later change of
// folder does not lose it; a missing file, a folder or no value is refused.
TEST(CommandLine, TakesAWordFileForOneRun) {
  // The test moves the process into this folder, so the relative "polski.txt" is found there; the
  // expected folder / "polski.txt" shows that the parser makes it absolute.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvane-words-test";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "polski.txt") << "żółw\n";
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);

  const CommandLine good = parse({"--words", "polski.txt"});
  EXPECT_EQ(good.error, "");
  EXPECT_EQ(good.words, folder / "polski.txt");
  EXPECT_EQ(parse({"--words=polski.txt"}).words, folder / "polski.txt");
  EXPECT_FALSE(parse({}).words);

  struct Bad {
    std::initializer_list<const char*> arguments;
    std::string error;
  };
  const Bad bad[] = {
      {{"--words", "gone.txt"}, "--words takes a word file to read, and \"gone.txt\" is none"},
      {{"--words", "."}, "--words takes a word file to read, and \".\" is none"},
      {{"--words"}, "Missing value after '--words'."},
  };
  for (const Bad& b : bad) {
    const CommandLine line = parse(b.arguments);
    EXPECT_EQ(line.error, b.error) << shown(b.arguments);
    EXPECT_FALSE(line.words) << shown(b.arguments);
  }
  // Only EXPECT checks come before, so the old directory is always restored before the folder is
  // removed, and later tests run where they started.
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace corvane
