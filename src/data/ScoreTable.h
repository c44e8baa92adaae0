#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// One result: who played, which stage the game ended in, and the score.
struct ScoreEntry {
  std::string name;
  std::uint8_t stage = 0;
  std::uint32_t score = 0;

  bool operator==(const ScoreEntry&) const = default;
};

// The 20 best results, best first. Entry 21 is scratch: it takes the result
// that falls off a full table and is never shown or saved.
struct ScoreTable {
  static constexpr int kMaxEntries = 20;

  ScoreEntry& operator[](int entry) { return entries[static_cast<std::size_t>(entry)]; }
  const ScoreEntry& operator[](int entry) const { return entries[static_cast<std::size_t>(entry)]; }

  std::array<ScoreEntry, kMaxEntries + 2> entries{};  // entry 0 unused
  std::uint8_t count = 0;
};

// Enters a result at its rank: above every entry whose score it equals or
// beats.
void insertScore(ScoreTable& table, const std::string& name, std::uint8_t stage,
                 std::uint32_t score);

// The rank of the highest entry equal to the result, which is where the
// result was entered; 0 when the table does not hold it.
int rankOf(const ScoreTable& table, const ScoreEntry& result);

// Replaces the table with the entries held by the lines of a score file:
// three lines an entry, at most 20 entries, in file order. Numbers may be
// written as by hand: leading blanks, a sign, hexadecimal after "$" or "0x".
// A stage or score line that is not a number reads as 0 and gives the
// message that names the first such line and counts the others; the entries
// after it are still read.
std::optional<std::string> readScoreLines(const std::vector<std::string>& lines,
                                          ScoreTable& table);

// The bytes of the score file that holds the table: the classic file in
// Windows-1252 whenever every name can be written so, otherwise UTF-8 after
// a byte-order mark.
std::string scoreFileText(const ScoreTable& table);
// The lines of a score file as the game's text, in either encoding.
std::vector<std::string> scoreFileLines(std::string_view bytes);

}  // namespace corvane
