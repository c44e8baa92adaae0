// Writes a small seed corpus for the fuzzers into the directory given:
// stage/ holds the built-in table as "Stage.dat" and a short file, words/ a
// few word files, score/ a few score files, replay/ a few replays.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "data/ScoreTable.h"
#include "data/StageTable.h"
#include "replay/ReplayFile.h"
#include "toolkit/Rounding.h"

namespace {

// Appends a 16-bit value low byte first, so 0x1234 adds 0x34 and then 0x12.
void addValue(std::string& bytes, std::uint16_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8);
}

// Speeds are stored in hundredths, rounded half to even: 1.5 becomes 150, and 0.125 becomes 12
// because 12.5 rounds to the even 12.
std::uint16_t storedSpeed(double speed) {
  return static_cast<std::uint16_t>(corvane::roundHalfEven(speed * 100));
}

// Writes the stage count, then eight 16-bit values per stage in the row's field order; only rows 1
// to stageCount are written, whatever the table holds beyond them.
std::string stageFileBytes(const corvane::StageTable& table) {
  std::string bytes;
  addValue(bytes, table.stageCount);
  for (int stage = 1; stage <= table.stageCount; ++stage) {
    const corvane::StageRow& row = table[stage];
    addValue(bytes, row.fallerCount);
    addValue(bytes, storedSpeed(row.fallerSpeed));
    addValue(bytes, row.gliderCount);
    addValue(bytes, storedSpeed(row.gliderSpeed));
    addValue(bytes, row.dropperCount);
    addValue(bytes, storedSpeed(row.dropperSpeed));
    addValue(bytes, row.specialCount);
    addValue(bytes, row.produceInterval);
  }
  return bytes;
}

// Missing parent directories are created first, so each writer can name its subdirectory directly.
void writeSeed(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

void writeStageSeeds(const std::filesystem::path& directory) {
  corvane::StageTable table;
  corvane::fillBuiltInStages(table);
  writeSeed(directory / "built-in.dat", stageFileBytes(table));
  // With the count cut to 3, only the first three rows of the same table are written, giving the
  // short file.
  table.stageCount = 3;
  writeSeed(directory / "three-stages.dat", stageFileBytes(table));
}

void writeWordSeeds(const std::filesystem::path& directory) {
  writeSeed(directory / "crlf.txt", "aardvark\r\nabandon\r\n\r\naboard\r\n");
  writeSeed(directory / "mixed.txt", "zone\n  \rco-author\n\rmother-in-law");
  // A 49-character line and a 50-character line sit side by side, and the explicit length 6 keeps
  // the embedded NUL byte that a plain literal would cut off.
  writeSeed(directory / "long-and-nul.txt",
            std::string(49, 'x') + "\n" + std::string(50, 'y') + std::string("\nab\0cd", 6));
  writeSeed(directory / "utf8.txt", "\xEF\xBB\xBF\xC5\xBC\xC3\xB3\xC5\x82w\ne\xCC\x81t\xC3\xA9\n\xE4\xB8\xAD\n");
  writeSeed(directory / "utf16.txt", std::string("\xFF\xFE\x57\x04\x36\x04\n\x00\x00\xD8x\x00", 12));
  writeSeed(directory / "cp1252.txt", "caf\xE9\n\x80\x81\nmother's\nParis\n");
  writeSeed(directory / "mixed-encodings.txt", "\xC5\xBC\xC3\xB3\xC5\x82w\ncaf\xE9\nab\xC3");
}

void writeScoreSeeds(const std::filesystem::path& directory) {
  corvane::ScoreTable table;
  corvane::insertScore(table, "Ann", 3, 500);
  // 255 and 4294967295 are the largest 8-bit and 32-bit values, and the next entry has an empty
  // name.
  corvane::insertScore(table, " Bob ", 255, 4294967295u);
  corvane::insertScore(table, "", 0, 0);
  writeSeed(directory / "three.dat", corvane::scoreFileText(table));
  corvane::insertScore(table, "\xD0\xAF\xD1\x80\xD0\xB8\xD0\xBD\xD0\xB0", 7, 70);
  writeSeed(directory / "utf8.dat", corvane::scoreFileText(table));
  // This file is written by hand, mixes CRLF and LF line ends, and has a non-numeric line where
  // the first entry's digits stand.
  writeSeed(directory / "bad-line.dat", "Ann\r\nx1\r\n500\r\nBob\n2\n40\n");
}

// Replays without their CRC: the fuzzer adds it (and also reads without it).
void writeReplaySeed(const std::filesystem::path& file, const corvane::Replay& replay) {
  const std::string bytes = corvane::replayBytes(replay);
  writeSeed(file, bytes.substr(0, bytes.size() - 4));
}

void writeReplaySeeds(const std::filesystem::path& directory) {
  corvane::Replay replay;
  replay.seed = 12345;
  replay.playerName = "Ann";
  replay.finalStage = 2;
  replay.finalScore = 1200;
  replay.events = {{corvane::GameEvent::DropTick, 50, 0},   {corvane::GameEvent::ProduceTick, 60, 0},
                   {corvane::GameEvent::Key, 75, U'\u00E9'}, {corvane::GameEvent::Pause, 90, 0},
                   {corvane::GameEvent::Resume, 3000, 0},   {corvane::GameEvent::CloseGame, 3100, 0}};
  writeReplaySeed(directory / "built-in.replay", replay);
  corvane::StageTable table;
  corvane::fillBuiltInStages(table);
  table.stageCount = 2;
  // The second seed reuses the replay with an embedded two-stage table and its own word list, so
  // reading goes beyond the built-in case.
  replay.stageFile = stageFileBytes(table);
  replay.builtInWords = false;
  replay.words = {"apple", "d\xE9j\xE0", "zebra"};
  replay.settings.wordOrigin = corvane::WordOrigin::RandomStrings;
  replay.settings.level = corvane::Level::Qel;
  writeReplaySeed(directory / "own-files.replay", replay);
  // The third seed keeps the embedded files, goes back to the list origin and adds a practice
  // start.
  replay.settings.wordOrigin = corvane::WordOrigin::List;
  replay.practice = corvane::PracticeStart{{{U'q', 8.0}, {U'\u00F6', 1.5}, {U'z', 3.0}}, {"quiz", "\xC3\xB6l"}};
  writeReplaySeed(directory / "practice.replay", replay);
}

}  // namespace

// Exits with 2 and a usage line unless exactly one argument is given; each writer creates its own
// subdirectory.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <corpus directory>\n";
    return 2;
  }
  const std::filesystem::path corpus = argv[1];
  writeStageSeeds(corpus / "stage");
  writeWordSeeds(corpus / "words");
  writeReplaySeeds(corpus / "replay");
  writeScoreSeeds(corpus / "score");
  return 0;
}
