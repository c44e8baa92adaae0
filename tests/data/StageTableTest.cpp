// The stage table must follow the built-in formulas to the last tie, read a
// stage file little-endian whatever the host, and turn any bad file into a
// table of 1 to 50 playable stages.
#include "data/StageTable.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corvane {
namespace {

// StageTable is checked three ways. fillBuiltInStages and builtInStage are compared with chosen
// rows, speeds to six significant digits through this %.6g formatter. readStageFile is fed bytes
// built by StageFile: true means the file's rows were taken, and false leaves the built-in table.
// loadStageTable reads a real Stage.dat in a temporary folder. expectThreeStages and
// expectBuiltInTable hold the two outcomes that the reader tests check for.
std::string sixDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// One expected built-in row. words is the sum of the three counts.
struct SelectedRow {
  int stage;
  std::uint16_t fallers;
  double fallerSpeed;
  std::uint16_t gliders;
  double gliderSpeed;
  std::uint16_t droppers;
  double dropperSpeed;
  std::uint16_t special;
  std::uint16_t interval;
  int words;
};

// Stages 1 to 5, 10, 21, 49 and 50. Stage 50 has fewer fallers and more gliders than 49.
const SelectedRow kSelectedRows[] = {
    {1, 14, 1.3, 6, 1.7, 0, 1.6, 5, 2800, 20},
    {2, 5, 1.696, 10, 1.962, 5, 1.605, 3, 3240, 20},
    {3, 19, 1.404, 8, 1.853, 1, 1.712, 10, 2520, 28},
    {4, 8, 1.79776, 13, 2.13858, 7, 1.71735, 6, 2916, 28},
    {5, 24, 1.51632, 11, 2.01977, 2, 1.83184, 15, 2268, 37},
    {10, 15, 2.14116, 22, 2.76952, 14, 2.10383, 15, 2126, 51},
    {21, 64, 2.80660, 31, 4.02452, 12, 3.14744, 55, 976, 107},
    {49, 134, 8.24353, 66, 13.4488, 30, 8.11579, 125, 223, 230},
    {50, 65, 6.86699, 82, 15.5215, 59, 8.14115, 75, 258, 206},
};

TEST(BuiltInStages, MatchTheSelectedRows) {
  StageTable table;
  fillBuiltInStages(table);
  ASSERT_EQ(table.stageCount, 50);
  for (const auto& expected : kSelectedRows) {
    SCOPED_TRACE("stage " + std::to_string(expected.stage));
    const StageRow& row = table[expected.stage];
    EXPECT_EQ(row.fallerCount, expected.fallers);
    // Printing both sides with %.6g avoids comparing doubles exactly against the six-digit values
    // in the rows.
    EXPECT_EQ(sixDigits(row.fallerSpeed), sixDigits(expected.fallerSpeed));
    EXPECT_EQ(row.gliderCount, expected.gliders);
    EXPECT_EQ(sixDigits(row.gliderSpeed), sixDigits(expected.gliderSpeed));
    EXPECT_EQ(row.dropperCount, expected.droppers);
    EXPECT_EQ(sixDigits(row.dropperSpeed), sixDigits(expected.dropperSpeed));
    EXPECT_EQ(row.specialCount, expected.special);
    EXPECT_EQ(row.produceInterval, expected.interval);
    EXPECT_EQ(row.fallerCount + row.gliderCount + row.dropperCount, expected.words);
  }
}

TEST(BuiltInStages, TiesGoToTheEvenNeighbour) {
  struct Tie {
    int stage;
    // A pointer to member selects which count each row checks.
    std::uint16_t StageRow::*count;
    std::uint16_t expected;
    const char* rounding;
  };
  // R rounds to the nearest integer with halves going to the even one. R(2.5) is 2, so stage 2's
  // faller count is 2 + 3 = 5; R(7.5) is 8, so stage 7's glider count is 8 + 6 = 14.
  const Tie ties[] = {
      {2, &StageRow::fallerCount, 5, "R(2.5) + 3"},
      {3, &StageRow::gliderCount, 8, "R(2.5) + 6"},
      {4, &StageRow::dropperCount, 7, "R(4.5) + 3"},
      {5, &StageRow::dropperCount, 2, "R(2.5)"},
      {7, &StageRow::gliderCount, 14, "R(7.5) + 6"},
      {11, &StageRow::gliderCount, 18, "R(12.5) + 6"},
      {12, &StageRow::dropperCount, 17, "R(13.5) + 3"},
      {13, &StageRow::dropperCount, 8, "R(7.5)"},
      {50, &StageRow::fallerCount, 65, "R(62.5) + 3"},
  };
  for (const auto& tie : ties) {
    EXPECT_EQ(builtInStage(tie.stage).*tie.count, tie.expected)
        << "stage " << tie.stage << ": " << tie.rounding;
  }
}

TEST(BuiltInStages, EveryStageIsPlayable) {
  // Every stage up to kMaxStages needs a nonzero interval and at least one word.
  for (int stage = 1; stage <= StageTable::kMaxStages; ++stage) {
    const StageRow row = builtInStage(stage);
    EXPECT_GT(row.produceInterval, 0) << "stage " << stage;
    EXPECT_GT(row.fallerCount + row.gliderCount + row.dropperCount, 0) << "stage " << stage;
  }
}

// The file's bytes for the given count and rows, little-endian.
class StageFile {
 public:
  // The count comes first, as a 16-bit value, before any record.
  explicit StageFile(std::uint16_t count) { add(count); }

  // A record is eight 16-bit fields in this order. Speeds are raw integers that the reader divides
  // by 100, as 130 reading as 1.3 shows.
  StageFile& record(std::uint16_t fallers, std::uint16_t fallerSpeed, std::uint16_t gliders,
                    std::uint16_t gliderSpeed, std::uint16_t droppers, std::uint16_t dropperSpeed,
                    std::uint16_t special, std::uint16_t interval) {
    for (std::uint16_t value : {fallers, fallerSpeed, gliders, gliderSpeed, droppers,
                                dropperSpeed, special, interval}) {
      add(value);
    }
    return *this;
  }

  StageFile& records(int count) {
    // Record k has fallerCount k, so the last stage read shows how many records were used.
    for (int k = 1; k <= count; ++k) record(static_cast<std::uint16_t>(k), 130, 6, 170, 0, 160, 5, 2800);
    return *this;
  }

  StageFile& extra(const std::string& bytes) {
    bytes_ += bytes;
    return *this;
  }

  StageFile& withoutLastByte() {
    bytes_.pop_back();
    return *this;
  }

  const std::string& bytes() const { return bytes_; }

 private:
  // Low byte first whatever the host, so 0x1234 is stored as 0x34 then 0x12.
  void add(std::uint16_t value) {
    bytes_ += static_cast<char>(value & 0xFF);
    bytes_ += static_cast<char>(value >> 8);
  }

  std::string bytes_;
};

// Extreme raw values: speeds 65535 and 1 scale to 655.35 and 0.01, and counts 0x1234 and 0xABCD
// would show a byte-swapped read.
const std::string kThreeStages = StageFile(3)
                                     .record(0x1234, 130, 6, 170, 0, 160, 5, 2800)
                                     .record(5, 65535, 10, 0, 5, 1, 3, 1)
                                     .record(19, 140, 8, 185, 1, 171, 10, 0xABCD)
                                     .bytes();

void expectThreeStages(const StageTable& table) {
  ASSERT_EQ(table.stageCount, 3);
  EXPECT_EQ(table[1].fallerCount, 0x1234);
  EXPECT_DOUBLE_EQ(table[1].fallerSpeed, 1.3);
  EXPECT_EQ(table[1].gliderCount, 6);
  EXPECT_DOUBLE_EQ(table[1].gliderSpeed, 1.7);
  EXPECT_EQ(table[1].dropperCount, 0);
  EXPECT_DOUBLE_EQ(table[1].dropperSpeed, 1.6);
  EXPECT_EQ(table[1].specialCount, 5);
  EXPECT_EQ(table[1].produceInterval, 2800);
  EXPECT_DOUBLE_EQ(table[2].fallerSpeed, 655.35);
  EXPECT_EQ(table[2].gliderSpeed, 0.0);
  EXPECT_DOUBLE_EQ(table[2].dropperSpeed, 0.01);
  EXPECT_EQ(table[2].produceInterval, 1);
  EXPECT_EQ(table[3].produceInterval, 0xABCD);
}

TEST(StageFileReader, ReadsTheFilesStagesLittleEndian) {
  StageTable table;
  ASSERT_TRUE(readStageFile(kThreeStages, table));
  expectThreeStages(table);
}

TEST(StageFileReader, IgnoresBytesAfterTheLastRecord) {
  StageTable table;
  // Three trailing bytes, fewer than a record, are ignored.
  ASSERT_TRUE(readStageFile(kThreeStages + std::string("\x07\x00\xFF", 3), table));
  expectThreeStages(table);
}

TEST(StageFileReader, LeavesTheRowsAboveTheFilesCountAlone) {
  StageTable table;
  fillBuiltInStages(table);
  // The file's three rows overwrite stages 1 to 3 only; rows 4 to 50 keep what fillBuiltInStages
  // put there.
  ASSERT_TRUE(readStageFile(kThreeStages, table));
  EXPECT_EQ(table[4], builtInStage(4));
  EXPECT_EQ(table[50], builtInStage(50));
}

TEST(StageFileReader, ReadsTheFirstFiftyStagesOfALargerCount) {
  // Counts above 50 are capped at 50 and need only 50 records in the file; 65535 is the largest
  // count the field holds.
  for (std::uint16_t count : {51, 65535}) {
    SCOPED_TRACE("count " + std::to_string(count));
    StageTable table;
    ASSERT_TRUE(readStageFile(StageFile(count).records(50).bytes(), table));
    EXPECT_EQ(table.stageCount, 50);
    EXPECT_EQ(table[50].fallerCount, 50);
  }
}

TEST(StageFileReader, AcceptsAStageOfExactly65535Words) {
  StageTable table;
  // 65000 + 500 + 35 = 65535, the largest total accepted.
  ASSERT_TRUE(readStageFile(StageFile(1).record(65000, 100, 500, 100, 35, 100, 0, 1).bytes(), table));
  EXPECT_EQ(table[1].fallerCount + table[1].gliderCount + table[1].dropperCount, 65535);
}

void expectBuiltInTable(const StageTable& table) {
  ASSERT_EQ(table.stageCount, 50);
  for (int stage = 1; stage <= 50; ++stage) EXPECT_EQ(table[stage], builtInStage(stage)) << stage;
}

TEST(StageFileReader, RefusesAFileItCannotPlayAndFallsBackToTheBuiltInTable) {
  struct BadFile {
    const char* what;
    std::string bytes;
  };
  // Each count fits in 16 bits on its own, but 65535 + 1 = 65536 and 40000 + 20000 + 10000 = 70000
  // do not, so both stages are refused.
  const BadFile badFiles[] = {
      {"empty file", ""},
      {"one byte", std::string("\x03", 1)},
      {"count 0", StageFile(0).records(1).bytes()},
      {"fewer records than the count", StageFile(3).records(2).bytes()},
      {"last record one byte short", StageFile(3).records(3).withoutLastByte().bytes()},
      {"count above 50, fewer than 50 records", StageFile(60).records(49).bytes()},
      {"a stage with interval 0",
       StageFile(3).records(1).record(5, 100, 5, 100, 5, 100, 0, 0).records(1).bytes()},
      {"a stage of 65536 words",
       StageFile(2).records(1).record(65535, 100, 1, 100, 0, 100, 0, 500).bytes()},
      {"a stage whose counts overflow together",
       StageFile(1).record(40000, 100, 20000, 100, 10000, 100, 0, 500).bytes()},
  };
  for (const auto& bad : badFiles) {
    SCOPED_TRACE(bad.what);
    StageTable table;
    // A good file is loaded first, so a passing check shows that the refusal replaced that table
    // rather than leaving it.
    ASSERT_TRUE(readStageFile(kThreeStages, table));
    EXPECT_FALSE(readStageFile(bad.bytes, table));
    expectBuiltInTable(table);
  }
}

class StageFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-stage-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::filesystem::path file() const { return directory_ / "Stage.dat"; }

 private:
  std::filesystem::path directory_;
};

TEST_F(StageFileOnDisk, MissingFileGivesTheBuiltInTableSilently) {
  StageTable table;
  EXPECT_TRUE(loadStageTable(file(), table));
  expectBuiltInTable(table);
}

TEST_F(StageFileOnDisk, DirectoryInItsPlaceCountsAsMissing) {
  // A folder named Stage.dat is treated as no file at all: the result is true and the table is the
  // built-in one.
  std::filesystem::create_directory(file());
  StageTable table;
  EXPECT_TRUE(loadStageTable(file(), table));
  expectBuiltInTable(table);
}

TEST_F(StageFileOnDisk, ReadsTheFile) {
  std::ofstream(file(), std::ios::binary) << kThreeStages;
  StageTable table;
  EXPECT_TRUE(loadStageTable(file(), table));
  expectThreeStages(table);
}

}  // namespace
}  // namespace corvane
