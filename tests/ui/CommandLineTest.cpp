// The command line gives the seed, the data folder, help and version as
// asked, leaves other programs' options alone, and names a bad seed.
#include "ui/CommandLine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace corvane {
namespace {

// Copies the pointers into a vector, the form parseCommandLine is called with.
CommandLine parse(std::initializer_list<const char*> arguments) {
  const std::vector<const char*> list(arguments);
  return parseCommandLine(list);
}

TEST(CommandLine, ReadsEveryOptionAndLeavesOthersAlone) {
  struct Case {
    std::initializer_list<const char*> arguments;
    std::optional<std::uint64_t> seed;
    bool dataFolder, help, version;
  };
  // The largest 64-bit value is accepted, a repeated --seed keeps the last one, and options it
  // does not know, such as --zoom's value or -platform offscreen, are skipped.
  const Case cases[] = {
      {{}, std::nullopt, false, false, false},
      {{"--seed", "0"}, 0, false, false, false},
      {{"--seed", "18446744073709551615"}, 18446744073709551615u, false, false, false},
      {{"--zoom", "2", "--seed", "42", "-platform", "offscreen"}, 42, false, false, false},
      {{"--seed", "7", "--seed", "8"}, 8, false, false, false},
      {{"--data-folder"}, std::nullopt, true, false, false},
      {{"--data-folder", "--seed", "5"}, 5, true, false, false},
      {{"--version"}, std::nullopt, false, false, true},
      {{"--seed", "1", "--help"}, 1, false, true, false},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    // Prints the arguments so a failure shows which command line it came from.
    const std::string shown = ::testing::PrintToString(std::vector<const char*>(c.arguments));
    EXPECT_EQ(line.seed, c.seed) << shown;
    EXPECT_EQ(line.useDataFolder, c.dataFolder) << shown;
    EXPECT_EQ(line.showHelp, c.help) << shown;
    EXPECT_EQ(line.showVersion, c.version) << shown;
    EXPECT_EQ(line.error, "") << shown;
  }
}

std::string notAWholeNumber(const std::string& seed) {
  return "--seed takes a whole number from 0 to 18446744073709551615, not \"" + seed + "\"";
}

TEST(CommandLine, NamesASeedThatIsNoWholeNumber) {
  // Refused: empty, either sign, a space at either end, trailing letters, a fraction, hexadecimal,
  // and one past the 64-bit maximum, which must not wrap to 0.
  const char* const badSeeds[] = {"", "abc", "-1", "+1", " 1", "1 ", "12x", "1.5", "0x10", "18446744073709551616"};
  for (const char* seed : badSeeds) {
    const CommandLine line = parse({"--seed", seed});
    EXPECT_EQ(line.error, notAWholeNumber(seed)) << seed;
    EXPECT_FALSE(line.seed) << seed;
  }
  // A --seed with nothing after it gets its own message instead of the whole-number one.
  EXPECT_EQ(parse({"--data-folder", "--seed"}).error, "--seed needs a number");
  // Both seeds are bad, but only the first is named.
  EXPECT_EQ(parse({"--seed", "x", "--seed", "y"}).error, notAWholeNumber("x")) << "the first fault is told";
}

TEST(CommandLine, TakesAZoomFromOneToThree) {
  EXPECT_EQ(parse({"--zoom", "2"}).zoom, 2);
  EXPECT_EQ(parse({"--zoom", "3", "--seed", "1"}).zoom, 3);
  // Out of range, signed, with trailing letters or empty: the zoom stays unset and the same error
  // is given.
  for (const char* zoom : {"0", "4", "-1", "2x", ""}) {
    const CommandLine line = parse({"--zoom", zoom});
    EXPECT_FALSE(line.zoom) << zoom;
    EXPECT_EQ(line.error, "--zoom takes 1, 2 or 3") << zoom;
  }
  // A --zoom with no value gets the same message.
  EXPECT_EQ(parse({"--zoom"}).error, "--zoom takes 1, 2 or 3");
}

}  // namespace
}  // namespace corvane
