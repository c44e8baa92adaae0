// Text lines are written with CR LF after every line, the last included, and
// read back as they were; a missing file reads as nothing.
#include "toolkit/text/TextLines.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(JoinTextLines, EndsEveryLineInCrLfAndSplitsBack) {
  const std::vector<std::string> lines = {" Ann ", "3", ""};
  EXPECT_EQ(joinTextLines(lines), " Ann \r\n3\r\n\r\n");
  EXPECT_EQ(splitTextLines(joinTextLines(lines)), lines);
  EXPECT_EQ(joinTextLines({}), "");
}

TEST(LoadTextLines, MissingFileIsNothing) {
  EXPECT_FALSE(loadTextLines("/nonexistent/corvane/01.txt").has_value());
}

}  // namespace
}  // namespace corvane
