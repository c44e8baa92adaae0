// A replay file read back: a byte changed anywhere, a file cut short, of
// another version, or made to ask for more than it holds gives a clear
// problem and no replay; a record edited with its checksum made good again
// plays out otherwise and fails its check.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "SimulatedGame.h"
#include "replay/coding/ByteReader.h"
#include "replay/coding/ByteWriter.h"
#include "replay/coding/Compression.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"

namespace corvane::testing {
namespace {

using namespace typists;

// The bytes with their last four, the CRC-32, made good again.
std::string withGoodCrc(std::string bytes) {
  bytes.resize(bytes.size() - 4);
  ByteWriter crc;
  crc.u32(crc32Of(bytes));
  return bytes + crc.data();
}

std::uint32_t u32At(const std::string& bytes, std::size_t at) {
  ByteReader in(std::string_view(bytes).substr(at, 4));
  return in.u32();
}

void putU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  ByteWriter out;
  out.u32(value);
  bytes.replace(at, 4, out.data());
}

// Where the events' count, raw size and packed size stand: the packed
// events fill the file up to its CRC.
std::size_t eventsHeaderAt(const std::string& bytes) {
  for (std::size_t at = bytes.size() - 16; at > 0; --at) {
    if (u32At(bytes, at + 8) == bytes.size() - 4 - (at + 12)) return at;
  }
  return 0;
}

// A short game of two small stages, played by a sloppy typist.
class ReplayFile : public SimulatedGame {
 protected:
  void SetUp() override {
    dir.write("Stage.dat", stageFile({{8, 150, 3, 180, 2, 160, 4, 700}, {8, 200, 4, 220, 2, 180, 6, 600}}));
    ReplayRecorder recorder([this] { return nowMs(); });
    recorder.recorded = [this](const Replay& replay) { recorded = replay; };
    game.setRecorder(recorder);
    play({51, WordsFrom::List, kSloppy, "Short"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(recorded.events.empty());
    bytes = replayBytes(recorded);
  }

  Replay recorded;
  std::string bytes;
};

TEST_F(ReplayFile, ReadsBackWhatWasWritten) {
  const ReplayReading reading = readReplay(bytes);
  ASSERT_TRUE(reading.replay.has_value()) << reading.problem;
  EXPECT_TRUE(*reading.replay == recorded);
  EXPECT_TRUE(checkReplay(*reading.replay).matches);
}

TEST_F(ReplayFile, RefusesAFileWithAnyByteChanged) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string changed = bytes;
    changed[at] = static_cast<char>(changed[at] ^ 0x10);
    const ReplayReading reading = readReplay(changed);
    ASSERT_FALSE(reading.replay.has_value()) << "byte " << at;
    ASSERT_FALSE(reading.problem.empty()) << "byte " << at;
  }
}

TEST_F(ReplayFile, RefusesAFileCutShort) {
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    const ReplayReading reading = readReplay(std::string_view(bytes).substr(0, size));
    ASSERT_FALSE(reading.replay.has_value()) << size;
    ASSERT_FALSE(reading.problem.empty()) << size;
  }
}

TEST_F(ReplayFile, NamesTheProblem) {
  std::string otherVersion = bytes;
  otherVersion[8] = 2;
  std::string doctoredSize = bytes;
  const std::size_t events = eventsHeaderAt(bytes);
  ASSERT_GT(events, 0u);
  putU32(doctoredSize, events + 4, 0xFFFFFFF0u);  // the raw events' size
  std::string countBeyondBytes = bytes;
  putU32(countBeyondBytes, events, 0x7FFFFFFFu);
  std::string changedByte = bytes;
  changedByte[events + 13] = static_cast<char>(changedByte[events + 13] ^ 1);

  struct Case {
    std::string bytes;
    std::string problem;
  };
  const Case cases[] = {
      {"", "This is not a replay of QEL's Corvane."},
      {"GIF89a and more", "This is not a replay of QEL's Corvane."},
      {withGoodCrc(otherVersion),
       "This replay was made by another version of QEL's Corvane and cannot be read."},
      {changedByte, "This replay is damaged: it is cut short or some of its bytes were changed."},
      {withGoodCrc(doctoredSize), "This replay holds values no game can have."},
      {withGoodCrc(countBeyondBytes), "This replay holds values no game can have."},
      {std::string(kLargestReplayFile + 1, 'C'), "This file is too large to be a replay."},
  };
  for (const Case& c : cases) {
    const ReplayReading reading = readReplay(c.bytes);
    EXPECT_FALSE(reading.replay.has_value());
    EXPECT_EQ(reading.problem, c.problem) << c.bytes.substr(0, 16);
  }
}

// The name's size byte stands after the magic, version, seed, start time,
// word source, level, stages, score and length.
constexpr std::size_t kNameAt = 8 + 2 + 8 + 8 + 1 + 1 + 2 + 2 + 4 + 4;

std::string withName(const std::string& bytes, const std::string& name) {
  std::string named = bytes;
  const auto oldSize = static_cast<unsigned char>(named[kNameAt]);
  named.replace(kNameAt, 1 + oldSize, std::string(1, static_cast<char>(name.size())) + name);
  return withGoodCrc(named);
}

TEST_F(ReplayFile, RefusesANameNoPlayerCanHave) {
  ASSERT_EQ(recorded.playerName, std::string(bytes, kNameAt + 1, static_cast<unsigned char>(bytes[kNameAt])));
  // A kept name has one to ten characters; eleven cannot be written back.
  for (const std::string name : {"", "Elevenchars", "\xc5\x81ukaszowski"}) {
    const ReplayReading reading = readReplay(withName(bytes, name));
    EXPECT_FALSE(reading.replay.has_value()) << name;
    EXPECT_EQ(reading.problem, "This replay holds values no game can have.") << name;
  }
  const ReplayReading tenCharacters = readReplay(withName(bytes, "\xc5\x81ukaszowsk"));
  ASSERT_TRUE(tenCharacters.replay.has_value()) << tenCharacters.problem;
  EXPECT_EQ(tenCharacters.replay->playerName, "\xc5\x81ukaszowsk");
}

TEST_F(ReplayFile, ARecordEditedInItsEventsFailsItsCheck) {
  // Every third key taken out: the file reads, the game plays out otherwise.
  Replay edited = recorded;
  int keys = 0;
  std::erase_if(edited.events, [&keys](const ReplayEvent& event) {
    return event.event == GameEvent::Key && ++keys % 3 == 0;
  });
  ASSERT_GT(keys, 3);
  const ReplayReading reading = readReplay(replayBytes(edited));
  ASSERT_TRUE(reading.replay.has_value()) << reading.problem;
  const ReplayCheck check = checkReplay(*reading.replay);
  EXPECT_FALSE(check.matches);
  EXPECT_NE(check.report.find("does not match"), std::string::npos) << check.report;
}

TEST_F(ReplayFile, ARecordWithAnotherScoreFailsItsCheck) {
  Replay edited = recorded;
  edited.finalScore += 1;
  const ReplayCheck check = checkReplay(*readReplay(replayBytes(edited)).replay);
  EXPECT_FALSE(check.matches);
  EXPECT_EQ(check.report, "Recorded: Stage " + std::to_string(recorded.finalStage) + ", score " +
                              std::to_string(recorded.finalScore + 1) + "; played again: Stage " +
                              std::to_string(recorded.finalStage) + ", score " +
                              std::to_string(recorded.finalScore) + ": does not match");
}

TEST_F(ReplayFile, ARecordCutBeforeTheEndDoesNotEnd) {
  Replay cut = recorded;
  cut.events.resize(cut.events.size() / 2);
  const ReplayCheck check = checkReplay(cut);
  EXPECT_FALSE(check.matches);
  EXPECT_FALSE(check.played.ended);
}

}  // namespace
}  // namespace corvane::testing
