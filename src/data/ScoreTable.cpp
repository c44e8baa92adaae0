#include "data/ScoreTable.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "toolkit/TextLines.h"

namespace corvane {

namespace {

constexpr std::size_t kLinesPerEntry = 3;
// A stage line may hold any non-negative 32-bit integer; the table keeps its
// low 8 bits.
constexpr std::uint32_t kLargestStageValue = 2147483647;
constexpr std::uint32_t kLargestScore = 4294967295;

// Only the form the game writes is a number: unsigned decimal digits, with
// no blanks, sign or hexadecimal, within the field's range.
std::optional<std::uint32_t> decimalValue(std::string_view line, std::uint32_t largest) {
  std::uint32_t value = 0;
  const char* const end = line.data() + line.size();
  const auto [stop, error] = std::from_chars(line.data(), end, value);
  if (error != std::errc{} || stop != end || value > largest) return std::nullopt;
  return value;
}

// Reads numbers, remembering the first line that was not one.
class NumberReader {
 public:
  std::uint32_t read(const std::string& line, std::uint32_t largest) {
    const auto value = decimalValue(line, largest);
    if (!value && !message_) message_ = "'" + line + "' is not a valid integer value";
    return value.value_or(0);
  }

  const std::optional<std::string>& message() const { return message_; }

 private:
  std::optional<std::string> message_;
};

}  // namespace

void insertScore(ScoreTable& table, const std::string& name, std::uint8_t stage,
                 std::uint32_t score) {
  const int count = table.count;
  int rank = 1;
  while (rank <= count && table[rank].score > score) ++rank;
  for (int entry = count; entry >= rank; --entry) table[entry + 1] = table[entry];
  table[rank] = ScoreEntry{name, stage, score};
  if (count < ScoreTable::kMaxEntries) ++table.count;
}

int rankOf(const ScoreTable& table, const ScoreEntry& result) {
  for (int rank = 1; rank <= table.count; ++rank) {
    if (table[rank] == result) return rank;
  }
  return 0;
}

std::optional<std::string> readScoreLines(const std::vector<std::string>& lines,
                                          ScoreTable& table) {
  const std::size_t count =
      std::min<std::size_t>(lines.size() / kLinesPerEntry, ScoreTable::kMaxEntries);
  NumberReader numbers;
  for (std::size_t k = 0; k < count; ++k) {
    const auto first = lines.begin() + static_cast<std::ptrdiff_t>(kLinesPerEntry * k);
    ScoreEntry& entry = table[static_cast<int>(k) + 1];
    entry.name = first[0];
    entry.stage = static_cast<std::uint8_t>(numbers.read(first[1], kLargestStageValue));
    entry.score = numbers.read(first[2], kLargestScore);
  }
  table.count = static_cast<std::uint8_t>(count);
  return numbers.message();
}

std::string scoreFileText(const ScoreTable& table) {
  std::vector<std::string> lines;
  for (int entry = 1; entry <= table.count; ++entry) {
    lines.push_back(table[entry].name);
    lines.push_back(std::to_string(table[entry].stage));
    lines.push_back(std::to_string(table[entry].score));
  }
  return joinTextLines(lines);
}

}  // namespace corvane
