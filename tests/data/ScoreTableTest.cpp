// The high-score table must rank a result above every equal or lower score,
// never hold more than 20 entries, read back every value it writes, and keep
// the entries that follow a bad line, reading hand-written numbers as the
// classic desktop toolkit did.
#include "data/ScoreTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/text/TextLines.h"

namespace corvane {
namespace {

// "e1", "p20", ...
std::string numbered(const char* prefix, std::size_t number) {
  // Tables are built with tableOf and read back as lists through namesOf or entriesOf, both of
  // which walk entries 1 to count, so whole tables can be compared in one expectation. insertScore
  // cases give the expected order as old entry numbers through namesE, with 0 for the new result.
  // Reading cases pass readScoreLines hand-built lines or splitTextLines output. Writing cases go
  // through scoreFileText, then scoreFileLines, then back to readScoreLines, so the reader and
  // writer are checked against each other.
  std::string name = prefix;
  name += std::to_string(number);
  return name;
}

// A table whose entries are named "e1", "e2", ... and hold these scores.
ScoreTable tableOf(const std::vector<std::uint32_t>& scores) {
  ScoreTable table;
  for (std::size_t k = 0; k < scores.size(); ++k) {
    // Entries start at index 1, and index 0 is never filled. Each entry gets stage 1, so only
    // names and scores differ.
    table[static_cast<int>(k) + 1] = {numbered("e", k + 1), 1, scores[k]};
  }
  // count is set on its own, since assigning entries does not change it.
  table.count = static_cast<std::uint8_t>(scores.size());
  return table;
}

std::vector<std::string> namesOf(const ScoreTable& table) {
  std::vector<std::string> names;
  for (int entry = 1; entry <= table.count; ++entry) names.push_back(table[entry].name);
  return names;
}

// The 20 scores 2000, 1900, ..., 100.
std::vector<std::uint32_t> fullTableScores() {
  std::vector<std::uint32_t> scores;
  // Counts down by 100 and stops after 100, giving exactly 20 scores. The unsigned loop ends
  // because 100 − 100 = 0 fails the test.
  for (std::uint32_t score = 2000; score >= 100; score -= 100) scores.push_back(score);
  return scores;
}

std::vector<std::string> namesE(const std::vector<int>& numbers) {
  std::vector<std::string> names;
  // 0 maps to "new", the name the rank test inserts.
  for (int n : numbers) names.push_back(n == 0 ? "new" : numbered("e", static_cast<std::size_t>(n)));
  return names;
}

TEST(InsertScore, PlacesTheResultAtItsRank) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> before;
    std::uint32_t score;
    std::vector<int> after;  // entry numbers of the old table, 0 for the new result
    const char* scratch;     // what entry 21 holds afterwards, if anything
  };
  // Three expected orders for a full table: e1 to e19 then new, the table unchanged, and new then
  // e1 to e19.
  std::vector<int> fullWithNewLast;
  for (int n = 1; n <= 19; ++n) fullWithNewLast.push_back(n);
  std::vector<int> fullUnchanged = fullWithNewLast;
  fullWithNewLast.push_back(0);
  fullUnchanged.push_back(20);
  std::vector<int> fullWithNewFirst = {0};
  for (int n = 1; n <= 19; ++n) fullWithNewFirst.push_back(n);

  // The new result goes before the first entry whose score is not greater than its own. That puts
  // it above equal scores, and in the unsorted {100, 500} it lands before 100 even though 500
  // follows.
  const Case cases[] = {
      {"empty table, score 0", {}, 0, {0}, nullptr},
      {"equal scores: above the older", {500, 300, 300, 100}, 300, {1, 0, 2, 3, 4}, nullptr},
      {"best of all", {500, 300}, 900, {0, 1, 2}, nullptr},
      {"score 0 into a short table", {500, 0}, 0, {1, 0, 2}, nullptr},
      {"out of order: stops at the first score not greater", {100, 500}, 300, {0, 1, 2}, nullptr},
      {"full table, lower than the 20th", fullTableScores(), 99, fullUnchanged, "new"},
      {"full table, equal to the 20th", fullTableScores(), 100, fullWithNewLast, "e20"},
      {"full table, best of all", fullTableScores(), 5000, fullWithNewFirst, "e20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreTable table = tableOf(c.before);
    insertScore(table, "new", 7, c.score);
    EXPECT_EQ(namesOf(table), namesE(c.after));
    if (c.scratch) {
      // Entry 21 is a scratch slot past the 20 kept. It receives whatever falls off the end, which
      // is the new result itself when that ranks below all 20.
      EXPECT_EQ(table[21].name, c.scratch);
    }
  }
}

TEST(InsertScore, StoresTheWholeResult) {
  ScoreTable table = tableOf({500, 100});
  // The largest values fit unchanged: 255 for the 8-bit stage and 4294967295 for the 32-bit score.
  insertScore(table, "Ann", 255, 4294967295u);
  EXPECT_EQ(table[1], (ScoreEntry{"Ann", 255, 4294967295u}));
  EXPECT_EQ(table[2], (ScoreEntry{"e1", 1, 500}));
}

TEST(InsertScore, NeverGrowsPastTwentyEntries) {
  ScoreTable table;
  // Scores rise from 0 to 29, so each insert goes first. After 30 inserts only the 20 highest
  // remain, 29 down to 10.
  for (std::uint32_t score = 0; score < 30; ++score) insertScore(table, "p", 1, score);
  EXPECT_EQ(table.count, 20);
  EXPECT_EQ(table[1].score, 29u);
  EXPECT_EQ(table[20].score, 10u);
}

std::string entryLines(std::size_t count) {
  std::string bytes;
  for (std::size_t k = 1; k <= count; ++k) {
    // Entry k is named pk, with stage k and score 10k; for example, entryLines(23) gives 23 such
    // entries.
    bytes += numbered("p", k) + "\r\n" + std::to_string(k) + "\r\n" + std::to_string(k * 10) + "\r\n";
  }
  return bytes;
}

std::vector<ScoreEntry> entriesOf(const ScoreTable& table) {
  // Copies entries 1 to count, skipping index 0.
  return {table.entries.begin() + 1, table.entries.begin() + 1 + table.count};
}

TEST(ScoreLines, ReadsEntriesInFileOrder) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<ScoreEntry> entries;
    std::optional<std::string> message;
  };
  std::vector<ScoreEntry> firstTwenty;
  for (std::uint32_t k = 1; k <= 20; ++k) {
    firstTwenty.push_back({numbered("p", k), static_cast<std::uint8_t>(k), k * 10});
  }
  // An entry needs all three lines, so a partial last entry is dropped. A bad number becomes 0 and
  // is reported while later entries still load. From two bad lines on, the message names the first
  // and counts the rest after a CR. The NUL row passes a length of 26 so the embedded NUL stays in
  // the string.
  const Case cases[] = {
      {"empty file", "", {}, std::nullopt},
      {"5 lines: one entry", "Ann\r\n3\r\n500\r\nBob\r\n2", {{"Ann", 3, 500}}, std::nullopt},
      {"2 lines: none", "Ann\r\n3\r\n", {}, std::nullopt},
      {"LF ends, no final end", "Ann\n3\n500\nBob\n2\n40", {{"Ann", 3, 500}, {"Bob", 2, 40}}, std::nullopt},
      {"out of order kept", "Low\r\n1\r\n5\r\nHigh\r\n9\r\n900\r\n", {{"Low", 1, 5}, {"High", 9, 900}},
       std::nullopt},
      {"names as they stand", "\r\n1\r\n2\r\n  two words \r\n3\r\n4\r\n",
       {{"", 1, 2}, {"  two words ", 3, 4}}, std::nullopt},
      {"more than 20 entries: the first 20", entryLines(23), firstTwenty, std::nullopt},
      {"NUL ends the text", std::string("Ann\r\n3\r\n500\r\nBob\0\r\n2\r\n40\r\n", 26),
       {{"Ann", 3, 500}}, std::nullopt},
      {"bad stage: entry kept with stage 0, later entries kept",
       "Ann\r\nx1\r\n500\r\nBob\r\n2\r\n40\r\n", {{"Ann", 0, 500}, {"Bob", 2, 40}},
       "'x1' is not a valid integer value"},
      {"empty score line", "Ann\r\n3\r\n\r\nBob\r\n2\r\n40\r\n", {{"Ann", 3, 0}, {"Bob", 2, 40}},
       "'' is not a valid integer value"},
      {"two bad lines: the first is named, the other counted",
       "Ann\r\n3\r\nmany\r\nBob\r\nlast\r\n40\r\n",
       {{"Ann", 3, 0}, {"Bob", 0, 40}},
       "'many' is not a valid integer value\r1 more line is not a valid integer value either."},
      {"three bad lines", "Ann\r\nx\r\ny\r\nBob\r\n2\r\nz\r\n", {{"Ann", 0, 0}, {"Bob", 2, 0}},
       "'x' is not a valid integer value\r2 more lines are not valid integer values either."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The table starts with three entries, so each case shows that the read replaces them; an
    // empty file leaves none.
    ScoreTable table = tableOf({1, 2, 3});
    EXPECT_EQ(readScoreLines(splitTextLines(c.bytes), table), c.message);
    EXPECT_EQ(entriesOf(table), c.entries);
  }
}

// Numbers read as the classic desktop toolkit read them: leading blanks, a
// sign, hexadecimal after "$" or "0x"; nothing else around the digits, and
// nothing negative or past the field's range.
TEST(ScoreLines, NumbersReadAsTheClassicToolkitReadThem) {
  struct Case {
    std::string stageLine;
    std::string scoreLine;
    bool valid;
    std::uint8_t stage;
    std::uint32_t score;
  };
  // A stage line is read as a signed 32-bit value and keeps its low 8 bits: 300 gives 44 and
  // 2147483647 gives 255, while 2147483648 is out of range. A score takes the full unsigned 32-bit
  // range. A rejected line leaves 0 in its field.
  const Case cases[] = {
      {"0", "0", true, 0, 0},
      {"255", "4294967295", true, 255, 4294967295u},
      {"007", "0042", true, 7, 42},
      {"256", "1", true, 0, 1},  // a stage keeps its low 8 bits
      {"300", "1", true, 44, 1},
      {"2147483647", "1", true, 255, 1},
      {"2147483648", "1", false, 0, 1},
      {"1", "4294967296", false, 1, 0},
      {"1", "99999999999999999999", false, 1, 0},
      {" 2", "   7", true, 2, 7},
      {"+5", "+0", true, 5, 0},
      {"$1F", "0x1F", true, 31, 31},
      {"0X1f", "$ff", true, 31, 255},
      {"  +$10", " +0x100", true, 16, 256},
      {"$7FFFFFFF", "$FFFFFFFF", true, 255, 4294967295u},
      {"$80000000", "1", false, 0, 1},
      {"1", "$100000000", false, 1, 0},
      {"-0", "-0", true, 0, 0},
      {"-1", "1", false, 0, 1},
      {"1", "-$1F", false, 1, 0},
      {"1 ", "1", false, 0, 1},
      {"\t1", "1", false, 0, 1},
      {"+ 1", "1", false, 0, 1},
      {"+-1", "1", false, 0, 1},
      {"+", "1", false, 0, 1},
      {"$", "0x", false, 0, 0},
      {" ", "1", false, 0, 1},
      {"1F", "x1F", false, 0, 0},
      {"$G", "0x-1", false, 0, 0},
      {"1", "1.5", false, 1, 0},
      {"1", "1e3", false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("stage '" + c.stageLine + "', score '" + c.scoreLine + "'");
    ScoreTable table;
    // Three lines make one entry, so count is 1 even when both numbers are rejected.
    const auto message = readScoreLines({"Ann", c.stageLine, c.scoreLine}, table);
    EXPECT_EQ(message.has_value(), !c.valid);
    ASSERT_EQ(table.count, 1);
    EXPECT_EQ(table[1].stage, c.stage);
    EXPECT_EQ(table[1].score, c.score);
  }
}

TEST(ScoreText, AHandWrittenNumberIsWrittenBackInPlainDecimal) {
  ScoreTable table;
  // The leading blank, "$" and "+0x" forms read as 31 and 16.
  readScoreLines(splitTextLines("Ann\r\n $1F\r\n+0x10\r\n"), table);
  EXPECT_EQ(scoreFileText(table), "Ann\r\n31\r\n16\r\n");
}

TEST(ScoreText, ThreeLinesAnEntryEachEndingInCrLf) {
  ScoreTable table;
  table[1] = {"Ann", 3, 500};
  table[2] = {" Bob ", 21, 4294967295u};
  // Data past count; the expected text shows that only entries 1 to count are written.
  table[21] = {"scratch", 9, 9};
  table.count = 2;
  EXPECT_EQ(scoreFileText(table), "Ann\r\n3\r\n500\r\n Bob \r\n21\r\n4294967295\r\n");
  EXPECT_EQ(scoreFileText(ScoreTable{}), "") << "an empty table is an empty file";
}

TEST(ScoreText, EveryWrittenValueReadsBackUnchanged) {
  const std::string names[] = {" leading", "trailing ", "  both  ", "", "a b\tc", "été"};
  const std::uint32_t scores[] = {0, 1, 2147483647u, 2147483648u, 4294967294u, 4294967295u};
  // Each table holds the stages firstStage to firstStage + 19, capped at 255, so across all the
  // tables every stage value is written once.
  for (int firstStage = 0; firstStage <= 255; firstStage += ScoreTable::kMaxEntries) {
    ScoreTable written;
    for (int stage = firstStage; stage <= std::min(firstStage + 19, 255); ++stage) {
      const int k = stage - firstStage;
      // Names and scores cycle through six values each; for example, k = 7 takes names[1]
      // "trailing " and scores[1] 1.
      written[k + 1] = {names[k % 6], static_cast<std::uint8_t>(stage), scores[k % 6]};
      written.count = static_cast<std::uint8_t>(k + 1);
    }
    ScoreTable read;
    // The full round trip through text, line splitting and parsing must report no problem.
    ASSERT_EQ(readScoreLines(scoreFileLines(scoreFileText(written)), read), std::nullopt);
    EXPECT_EQ(entriesOf(read), entriesOf(written)) << "stages from " << firstStage;
  }
}

// A table of Western names is the classic file byte for byte; a name that
// Windows-1252 cannot hold makes the file UTF-8 after a byte-order mark.
TEST(ScoreText, WesternNamesKeepTheClassicFileOthersTakeUtf8) {
  ScoreTable western;
  western[1] = {"Zoë", 7, 1200};
  western[2] = {"François", 3, 80};
  western.count = 2;
  // ë and ç are each a single byte in the expected text, which has no mark.
  EXPECT_EQ(scoreFileText(western), "Zo\xEB\r\n7\r\n1200\r\nFran\xE7ois\r\n3\r\n80\r\n");

  ScoreTable mixed = western;
  mixed[3] = {"Ярослава", 12, 40};
  mixed.count = 3;
  // One name outside the single-byte set switches every name to UTF-8, so Zoë and François change
  // bytes too.
  const std::string bytes = scoreFileText(mixed);
  EXPECT_EQ(bytes, "\xEF\xBB\xBFZoë\r\n7\r\n1200\r\nFrançois\r\n3\r\n80\r\nЯрослава\r\n12\r\n40\r\n");
  ScoreTable read;
  ASSERT_EQ(readScoreLines(scoreFileLines(bytes), read), std::nullopt);
  EXPECT_EQ(entriesOf(read), entriesOf(mixed));
}

// Its bytes in Windows-1252 would be the UTF-8 mark.
TEST(ScoreText, AFirstNameLikeTheMarkStillReadsBack) {
  ScoreTable table;
  table[1] = {"ï»¿x", 1, 1};
  table.count = 1;
  ScoreTable read;
  // The check is that the name read back still begins with these three characters.
  ASSERT_EQ(readScoreLines(scoreFileLines(scoreFileText(table)), read), std::nullopt);
  EXPECT_EQ(entriesOf(read), entriesOf(table));
}

TEST(ScoreLines, ReadsBothEncodings) {
  // Without a mark the bytes are read as Windows-1252, so the single byte 0xEB gives ë.
  EXPECT_EQ(scoreFileLines("Zo\xEB\r\n7\r\n"), (std::vector<std::string>{"Zoë", "7"}));
  EXPECT_EQ(scoreFileLines("\xEF\xBB\xBF\xC5\x81ucja\r\n7\r\n"), (std::vector<std::string>{"Łucja", "7"}));
  // A marked file with a bad byte still gives text.
  EXPECT_EQ(scoreFileLines("\xEF\xBB\xBF" "a\xFF\r\n"), (std::vector<std::string>{"a\uFFFD"}));
}

}  // namespace
}  // namespace corvane
