#include "data/StageTable.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "toolkit/Rounding.h"
#include "toolkit/text/TextLines.h"

namespace corvane {

namespace {

// x^b by repeated squaring in extended precision, so the built-in speeds and
// intervals come out the same on every run and host.
long double integerPower(long double x, int b) {
  long double result = 1.0L;
  while (b > 0) {
    if (b % 2 == 1) result *= x;
    x *= x;
    b /= 2;
  }
  return result;
}

std::uint16_t roundedCount(double value) {
  return static_cast<std::uint16_t>(roundHalfEven(value));
}

std::uint16_t roundedInterval(long double value) {
  return static_cast<std::uint16_t>(roundHalfEven(static_cast<double>(value)));
}

StageRow oddStage(int b) {
  StageRow row;
  row.fallerCount = static_cast<std::uint16_t>(5 * b + 14);
  row.fallerSpeed = static_cast<double>(1.3L * integerPower(1.08L, b));
  row.gliderCount = static_cast<std::uint16_t>(roundedCount(2.5 * b) + 6);
  row.gliderSpeed = static_cast<double>(1.7L * integerPower(1.09L, b));
  row.dropperCount = roundedCount(1.25 * b);
  row.dropperSpeed = static_cast<double>(1.6L * integerPower(1.07L, b));
  row.specialCount = static_cast<std::uint16_t>(5 * b + 5);
  row.produceInterval = roundedInterval(2800.0L * integerPower(0.9L, b));
  return row;
}

StageRow evenStage(int b) {
  StageRow row;
  row.fallerCount = static_cast<std::uint16_t>(roundedCount(2.5 * b) + 3);
  row.fallerSpeed = static_cast<double>(1.6L * integerPower(1.06L, b));
  row.gliderCount = static_cast<std::uint16_t>(3 * b + 7);
  row.gliderSpeed = static_cast<double>(1.8L * integerPower(1.09L, b));
  row.dropperCount = static_cast<std::uint16_t>(roundedCount(2.25 * b) + 3);
  row.dropperSpeed = static_cast<double>(1.5L * integerPower(1.07L, b));
  row.specialCount = static_cast<std::uint16_t>(3 * b);
  row.produceInterval = roundedInterval(3600.0L * integerPower(0.9L, b));
  return row;
}

constexpr std::size_t kCountBytes = 2;
constexpr std::size_t kRecordBytes = 16;

// The file's values are little-endian whatever the host.
std::uint16_t valueAt(std::string_view bytes, std::size_t offset) {
  const auto low = static_cast<unsigned char>(bytes[offset]);
  const auto high = static_cast<unsigned char>(bytes[offset + 1]);
  return static_cast<std::uint16_t>(low | (high << 8));
}

double speedAt(std::string_view bytes, std::size_t offset) {
  return valueAt(bytes, offset) / 100.0;
}

StageRow recordAt(std::string_view bytes, std::size_t offset) {
  StageRow row;
  row.fallerCount = valueAt(bytes, offset);
  row.fallerSpeed = speedAt(bytes, offset + 2);
  row.gliderCount = valueAt(bytes, offset + 4);
  row.gliderSpeed = speedAt(bytes, offset + 6);
  row.dropperCount = valueAt(bytes, offset + 8);
  row.dropperSpeed = speedAt(bytes, offset + 10);
  row.specialCount = valueAt(bytes, offset + 12);
  row.produceInterval = valueAt(bytes, offset + 14);
  return row;
}

// A stage with no interval would never produce a word nor end, and the word
// total is a 16-bit sum that must not wrap.
bool isPlayable(const StageRow& row) {
  const unsigned words = unsigned{row.fallerCount} + row.gliderCount + row.dropperCount;
  return row.produceInterval > 0 && words <= 0xFFFF;
}

struct FileStages {
  std::uint16_t count = 0;
  std::array<StageRow, StageTable::kMaxStages> rows{};
};

// The stages of a file, or nothing when it cannot be used as it stands. A
// count above the table's 50 rows reads the first 50 stages; every stage
// read must be whole and playable.
std::optional<FileStages> readStages(std::string_view bytes) {
  if (bytes.size() < kCountBytes) return std::nullopt;
  FileStages stages;
  stages.count = std::min<std::uint16_t>(valueAt(bytes, 0), StageTable::kMaxStages);
  if (stages.count == 0 || bytes.size() < kCountBytes + kRecordBytes * stages.count) {
    return std::nullopt;
  }
  for (std::size_t k = 0; k < stages.count; ++k) {
    stages.rows[k] = recordAt(bytes, kCountBytes + kRecordBytes * k);
    if (!isPlayable(stages.rows[k])) return std::nullopt;
  }
  return stages;
}

}  // namespace

StageRow builtInStage(int stage) {
  const int b = stage / 2;
  return stage % 2 == 1 ? oddStage(b) : evenStage(b);
}

void fillBuiltInStages(StageTable& table) {
  for (int stage = 1; stage <= StageTable::kMaxStages; ++stage) table[stage] = builtInStage(stage);
  table.stageCount = StageTable::kMaxStages;
}

bool readStageFile(std::string_view bytes, StageTable& table) {
  const auto stages = readStages(bytes);
  if (!stages) {
    fillBuiltInStages(table);
    return false;
  }
  std::copy_n(stages->rows.begin(), stages->count, table.rows.begin() + 1);
  table.stageCount = stages->count;
  return true;
}

bool loadStageTable(const std::filesystem::path& path, StageTable& table) {
  const auto bytes = readFileBytes(path);
  if (!bytes) {
    fillBuiltInStages(table);
    return true;
  }
  return readStageFile(*bytes, table);
}

}  // namespace corvane
