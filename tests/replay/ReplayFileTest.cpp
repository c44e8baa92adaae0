// A replay file read back: a byte changed anywhere, a file cut short, of
// another version, or made to ask for more than it holds gives a clear
// problem and no replay; a record edited with its checksum made good again
// plays out otherwise and fails its check.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>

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
  otherVersion[8] = 3;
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

// Version 1, written before practices were recorded, is version 2 without
// the practice byte before the events: it reads as the normal game it was.
TEST_F(ReplayFile, ReadsAVersionOneFileAsANormalGame) {
  const std::size_t practiceAt = eventsHeaderAt(bytes) - 1;
  ASSERT_EQ(bytes[practiceAt], 0) << "a normal game";
  std::string versionOne = bytes;
  versionOne.erase(practiceAt, 1);
  versionOne[8] = 1;
  const ReplayReading reading = readReplay(withGoodCrc(versionOne));
  ASSERT_TRUE(reading.replay.has_value()) << reading.problem;
  EXPECT_TRUE(*reading.replay == recorded);
  EXPECT_TRUE(checkReplay(*reading.replay).matches);

  std::string withPracticeByte = bytes;
  withPracticeByte[8] = 1;
  EXPECT_FALSE(readReplay(withGoodCrc(withPracticeByte)).replay.has_value()) << "version 1 has no practice byte";
}

std::string fourByteWord() {
  std::string word;
  for (std::size_t i = 0; i < kLongestWord; ++i) word += "\xF0\x90\x8D\x88";
  return word;
}

// A practice's focus at the bounds the practice gives it, and the longest
// words that can return: 49 characters, of one byte or of four.
const PracticeStart kPracticeAtTheBounds{
    {{U'q', kLeastTrainedBoost}, {U'\U0010FFFF', kMostBoost}, {U'\u00E9', 3.0}},
    {"quiz", "d\xC3\xA9j\xC3\xA0", std::string(kLongestWord, 'w'), fourByteWord()}};

TEST_F(ReplayFile, ReadsBackAPracticeAtItsBounds) {
  Replay practice = recorded;
  practice.practice = kPracticeAtTheBounds;
  const ReplayReading reading = readReplay(replayBytes(practice));
  ASSERT_TRUE(reading.replay.has_value()) << reading.problem;
  EXPECT_TRUE(*reading.replay == practice);
}

// A practice trains at most three characters, each a Unicode character
// boosted within the practice's bounds, and brings back words of one to
// 49 characters of UTF-8; anything else is a file made by hand.
TEST_F(ReplayFile, RefusesAPracticeNoGameCanHave) {
  const auto withFocus = [](PracticeFocus focus) { return PracticeStart{std::move(focus), {}}; };
  const auto withWord = [](std::string word) { return PracticeStart{{}, {std::move(word)}}; };
  const PracticeStart cases[] = {
      withFocus({{U'a', 2.0}, {U'b', 2.0}, {U'c', 2.0}, {U'd', 2.0}}),
      withFocus({{char32_t{0xD800}, 2.0}}),
      withFocus({{char32_t{0x110000}, 2.0}}),
      withFocus({{U'q', std::numeric_limits<double>::quiet_NaN()}}),
      withFocus({{U'q', std::numeric_limits<double>::infinity()}}),
      withFocus({{U'q', 1.49}}),
      withFocus({{U'q', 8.01}}),
      withWord(""),
      withWord(std::string(kLongestWord + 1, 'w')),
      withWord("caf\xE9"),
  };
  for (const PracticeStart& bad : cases) {
    Replay practice = recorded;
    practice.practice = bad;
    const ReplayReading reading = readReplay(replayBytes(practice));
    EXPECT_FALSE(reading.replay.has_value());
    EXPECT_EQ(reading.problem, "This replay holds values no game can have.")
        << (bad.focus.empty() ? bad.returningWords[0] : std::to_string(bad.focus.back().boost));
  }
}

// Values the writer cannot write: a game neither normal nor practice, and
// more returning words than the file has bytes, which must be refused
// before anything is allocated for them.
TEST_F(ReplayFile, RefusesAPracticeSectionMadeByHand) {
  Replay practice = recorded;
  practice.practice = PracticeStart{{{U'q', 3.0}}, {"quiz"}};
  const std::string practiceBytes = replayBytes(practice);
  const std::size_t kindAt = eventsHeaderAt(bytes) - 1;
  const std::size_t wordCountAt = kindAt + 1 + 1 + 12;
  ASSERT_EQ(u32At(practiceBytes, wordCountAt), 1u);
  std::string otherKind = practiceBytes;
  otherKind[kindAt] = 2;
  std::string countBeyondBytes = practiceBytes;
  putU32(countBeyondBytes, wordCountAt, 0x7FFFFFFFu);
  for (const std::string& bad : {otherKind, countBeyondBytes}) {
    const ReplayReading reading = readReplay(withGoodCrc(bad));
    EXPECT_FALSE(reading.replay.has_value());
    EXPECT_EQ(reading.problem, "This replay holds values no game can have.");
  }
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
