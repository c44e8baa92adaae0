#include "data/ScoreTable.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "toolkit/text/Cp1252.h"
#include "toolkit/text/TextLines.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane {

namespace {

constexpr std::size_t kLinesPerEntry = 3;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// A stage line may hold any non-negative 32-bit integer; the table keeps its
// low 8 bits.
constexpr std::uint32_t kLargestStageValue = 2147483647;
constexpr std::uint32_t kLargestScore = 4294967295;

// A hand-edited number reads as the classic desktop toolkit read it:
// leading blanks, then a sign, then decimal digits or, after "$" or "0x",
// hexadecimal ones, and nothing after them. A negative value or one past the
// field's range is not a number for the table.
std::optional<std::uint32_t> numberValue(std::string_view line, std::uint32_t largest) {
  std::size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (line[at] == '+' || line[at] == '-') negative = line[at++] == '-';
  int base = 10;
  const std::string_view rest = line.substr(at);
  if (rest.starts_with('$')) {
    base = 16;
    at += 1;
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    base = 16;
    at += 2;
  }
  // Unsigned from_chars takes neither a sign nor blanks: only digits pass.
  const std::string_view digits = line.substr(at);
  std::uint64_t value = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (error != std::errc{} || stop != end || value > largest || (negative && value != 0)) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

// Reads numbers, remembering the first line that was not one and counting
// the others.
class NumberReader {
 public:
  std::uint32_t read(const std::string& line, std::uint32_t largest) {
    const auto value = numberValue(line, largest);
    if (!value) {
      if (firstBadLine_) {
        ++otherBadLines_;
      } else {
        firstBadLine_ = line;
      }
    }
    return value.value_or(0);
  }

  std::optional<std::string> message() const {
    if (!firstBadLine_) return std::nullopt;
    std::string message = "'" + *firstBadLine_ + "' is not a valid integer value";
    if (otherBadLines_ == 1) message += "\r1 more line is not a valid integer value either.";
    if (otherBadLines_ > 1) {
      message += "\r" + std::to_string(otherBadLines_) + " more lines are not valid integer values either.";
    }
    return message;
  }

 private:
  std::optional<std::string> firstBadLine_;
  std::size_t otherBadLines_ = 0;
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
  const std::string text = joinTextLines(lines);
  // A classic file that began with the mark's bytes would read as UTF-8.
  if (auto classic = cp1252FromUtf8(text); classic && !classic->starts_with(kUtf8Mark)) return *classic;
  return std::string(kUtf8Mark) + text;
}

std::vector<std::string> scoreFileLines(std::string_view bytes) {
  if (!bytes.starts_with(kUtf8Mark)) {
    std::vector<std::string> lines = splitTextLines(bytes);
    for (std::string& line : lines) line = utf8FromCp1252(line);
    return lines;
  }
  std::vector<std::string> lines = splitTextLines(bytes.substr(kUtf8Mark.size()));
  // Bytes that are no UTF-8 read as U+FFFD, so that every name is text.
  for (std::string& line : lines) {
    std::string wellFormed;
    for (const char32_t character : charactersOf(line)) wellFormed += utf8Of(character);
    line = std::move(wellFormed);
  }
  return lines;
}

}  // namespace corvane
