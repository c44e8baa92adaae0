// Saving text lines replaces the file in one step with CR LF line ends, and
// a save that cannot happen leaves the old file as it was.
#include "toolkit/TextLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  TempDir() : path(fs::temp_directory_path() / ("corvane-lines-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
};

TEST(SaveTextLines, WritesCrLfAfterEveryLineAndReadsBack) {
  TempDir dir;
  const auto file = dir.path / "score.dat";
  saveTextLines(file, {" Ann ", "3", ""});
  EXPECT_EQ(readFileBytes(file), std::string(" Ann \r\n3\r\n\r\n"));
  EXPECT_EQ(loadTextLines(file), (std::vector<std::string>{" Ann ", "3", ""}));

  saveTextLines(file, {});
  EXPECT_EQ(readFileBytes(file), std::string());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(SaveTextLines, FailureThrowsAndKeepsTheOldFile) {
  TempDir dir;
  const auto blocked = dir.path / "score.dat";
  fs::create_directory(blocked);  // a directory cannot be replaced by a file, even by root
  EXPECT_THROW(saveTextLines(blocked, {"x"}), FileWriteError);
  EXPECT_TRUE(fs::is_directory(blocked));

  try {
    saveTextLines(dir.path / "missing" / "score.dat", {"x"});
    FAIL() << "saving into a missing folder must fail";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file " + (dir.path / "missing" / "score.dat").string());
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(LoadTextLines, MissingFileIsNothing) {
  EXPECT_FALSE(loadTextLines("/nonexistent/corvane/01.txt").has_value());
}

}  // namespace
}  // namespace corvane
