/*
 * Writes a Replay as bytes and reads it back, refusing any file that does not hold a possible
 * game. The layout is: magic, version, seed, start time, settings, stages, score, length, name,
 * optional stage file, built-in word digest and optional own list, practice data, event count,
 * compressed events, and finally a CRC-32 over everything before it. readReplay checks the size,
 * the magic and the CRC, then readContent reads the fields in the same order replayBytes writes
 * them. Every failed check throws a Refusal, which the catch turns into the reading's problem
 * text.
 */
#include "replay/ReplayFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>

#include "data/BuiltInWords.h"
#include "data/StageTable.h"
#include "replay/coding/ByteReader.h"
#include "replay/coding/ByteWriter.h"
#include "replay/coding/Compression.h"
#include "replay/coding/Sha256.h"
#include "replay/WordListText.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane {

namespace {

constexpr const char* kNotAReplay = "This is not a replay of QEL's Corvane.";
constexpr const char* kOtherVersion = "This replay was made by another version of QEL's Corvane and cannot be read.";
constexpr const char* kDamaged = "This replay is damaged: it is cut short or some of its bytes were changed.";
constexpr const char* kBadContent = "This replay holds values no game can have.";
constexpr const char* kOtherWords = "This replay was played with built-in words other than this version's.";
constexpr const char* kTooLarge = "This file is too large to be a replay.";
constexpr const char* kCannotRead = "The replay cannot be read.";

// A kept name is at most ten characters, four bytes each at most.
constexpr std::size_t kLongestNameCharacters = 10;
// 10 characters of up to 4 UTF-8 bytes each give 40 bytes.
constexpr std::size_t kLongestName = 4 * kLongestNameCharacters;
// Two bytes of count plus 16 bytes for each stage, at the most stages a table allows.
constexpr std::size_t kLongestStageFile = 2 + 16 * StageTable::kMaxStages;
// Far beyond the events or the words of any real game.
constexpr std::size_t kLargestEvents = 8 * 1024 * 1024;
constexpr std::size_t kLargestWordText = 16 * 1024 * 1024;
constexpr std::size_t kDigestSize = 32;
constexpr std::uint8_t kBuiltInList = 0;
constexpr std::uint8_t kOwnList = 1;
// This bound keeps the running time from overflowing: count is at most 8 MiB / 2 = 2^22 events,
// and 2^22 steps of under 2^40 ms each stay below 2^62.
constexpr std::int64_t kLongestStepMs = std::int64_t{1} << 40;
constexpr std::uint8_t kNormalGame = 0;
constexpr std::uint8_t kPractice = 1;
// A returning word was a word on the field: a list word, at most four
// bytes a character.
constexpr std::size_t kLongestReturningWord = 4 * kLongestWord;

// Computed once, on the first call, from the list after filtering, so the digest covers the words
// the game actually plays with.
Sha256Digest builtInWordsDigest() {
  static const Sha256Digest digest = [] {
    WordList words;
    fillBuiltInWords(words);
    filterWords(words);
    return sha256(wordListText(words));
  }();
  return digest;
}

std::string_view digestBytes(const Sha256Digest& digest) {
  return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

// Raw size, packed size, then the packed bytes; readCompressed reads the same order and gives the
// raw size to the decompressor.
void writeCompressed(ByteWriter& out, const std::string& raw) {
  const std::string packed = compressed(raw);
  out.u32(static_cast<std::uint32_t>(raw.size()));
  out.u32(static_cast<std::uint32_t>(packed.size()));
  out.bytes(packed);
}

// Each time is stored as the difference from the previous event: times 100, 250, 250 become 100,
// 150, 0. The signed varint also covers a time earlier than the one before it. A character follows
// only for keys.
std::string eventBytes(const std::vector<ReplayEvent>& events) {
  ByteWriter out;
  std::int64_t previous = 0;
  for (const ReplayEvent& event : events) {
    out.u8(static_cast<std::uint8_t>(event.event));
    out.signedVarint(event.atMs - previous);
    previous = event.atMs;
    if (event.event == GameEvent::Key) out.varint(event.character);
  }
  return out.data();
}

// A boost is kept as its IEEE-754 bits, so that the practice's word
// weights come out the same to the last bit.
void writePractice(ByteWriter& out, const std::optional<PracticeStart>& practice) {
  // The order must match readPractice, readFocus and readReturningWords: a kind byte, a one-byte
  // focus count with each character and boost, then a four-byte word count and each word with a
  // one-byte length.
  out.u8(practice ? kPractice : kNormalGame);
  if (!practice) return;
  out.u8(static_cast<std::uint8_t>(practice->focus.size()));
  for (const TrainedCharacter& trained : practice->focus) {
    out.u32(trained.character);
    out.u64(std::bit_cast<std::uint64_t>(trained.boost));
  }
  out.u32(static_cast<std::uint32_t>(practice->returningWords.size()));
  for (const std::string& word : practice->returningWords) {
    out.u8(static_cast<std::uint8_t>(word.size()));
    out.bytes(word);
  }
}

// Thrown inside the reader and turned into its problem.
struct Refusal {
  const char* problem;
};

// The default problem is impossible content; the callers pass kDamaged where the bytes ran out or
// a checksum failed.
void require(bool condition, const char* problem = kBadContent) {
  if (!condition) throw Refusal{problem};
}

std::string readCompressed(ByteReader& in, std::size_t largest) {
  const std::uint32_t rawSize = in.u32();
  const std::uint32_t packedSize = in.u32();
  const std::string_view packed = in.bytes(packedSize);
  // Truncation is checked before the size limit, so a file that was cut short reports damage
  // rather than bad content.
  require(in.ok(), kDamaged);
  require(rawSize <= largest);
  auto raw = decompressed(packed, rawSize);
  require(raw.has_value(), kDamaged);
  return std::move(*raw);
}

// Any Unicode character may be typed or trained; surrogates are no
// characters.
bool isScalarValue(std::uint64_t character) {
  // For example, 0x10FFFF passes, while 0xD800 and 0x110000 fail.
  return character <= 0x10FFFF && !(character >= 0xD800 && character <= 0xDFFF);
}

// Accepts the numeric range of GameEvent from ProduceTick through CloseGame.
bool isEvent(std::uint8_t kind) {
  return kind >= static_cast<std::uint8_t>(GameEvent::ProduceTick) &&
         kind <= static_cast<std::uint8_t>(GameEvent::CloseGame);
}

std::vector<ReplayEvent> readEvents(std::string_view raw, std::uint32_t count) {
  // Every event takes at least two bytes: a count beyond that cannot be.
  require(count <= raw.size() / 2);
  std::vector<ReplayEvent> events;
  events.reserve(count);
  ByteReader in(raw);
  std::int64_t at = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    ReplayEvent event;
    const std::uint8_t kind = in.u8();
    require(isEvent(kind));
    event.event = static_cast<GameEvent>(kind);
    const std::int64_t step = in.signedVarint();
    require(step > -kLongestStepMs && step < kLongestStepMs);
    at += step;
    event.atMs = at;
    if (event.event == GameEvent::Key) {
      const std::uint64_t character = in.varint();
      require(isScalarValue(character));
      event.character = static_cast<char32_t>(character);
    }
    // Checked after each event, so a stream that is cut short fails on the event it cuts.
    require(in.ok());
    events.push_back(event);
  }
  // Bytes left over after count events mean the count and the stream disagree.
  require(in.atEnd());
  return events;
}

// A size of 0 means the built-in table, and stageFile stays empty. Any other size must parse as a
// stage table, although only the raw bytes are kept.
void readStageFile(ByteReader& in, Replay& replay) {
  const std::uint16_t size = in.u16();
  require(size <= kLongestStageFile);
  const std::string_view bytes = in.bytes(size);
  require(in.ok(), kDamaged);
  if (size == 0) return;
  StageTable table;
  require(corvane::readStageFile(bytes, table));
  replay.stageFile = std::string(bytes);
}

void readWords(ByteReader& in, Replay& replay) {
  const std::string_view builtIn = in.bytes(kDigestSize);
  const std::uint8_t kind = in.u8();
  require(in.ok(), kDamaged);
  require(kind == kBuiltInList || kind == kOwnList);
  replay.builtInWords = kind == kBuiltInList;
  // The built-in words also serve the stages an own list cannot.
  require(builtIn == digestBytes(builtInWordsDigest()), kOtherWords);
  if (replay.builtInWords) return;
  // An own list is its compressed text followed by that text's SHA-256, which must match after
  // decompression.
  const std::string text = readCompressed(in, kLargestWordText);
  const std::string_view digest = in.bytes(kDigestSize);
  require(in.ok(), kDamaged);
  require(digest == digestBytes(sha256(text)), kDamaged);
  auto words = wordListFromText(text);
  require(words.has_value());
  replay.words = std::move(*words);
}

PracticeFocus readFocus(ByteReader& in) {
  const std::uint8_t count = in.u8();
  require(count <= kMostTrainedCharacters);
  PracticeFocus focus;
  for (std::uint8_t i = 0; i < count; ++i) {
    const std::uint32_t character = in.u32();
    const double boost = std::bit_cast<double>(in.u64());
    require(in.ok(), kDamaged);
    require(isScalarValue(character));
    // std::isfinite rejects NaN and infinities before the range check, since NaN would slip
    // through comparisons.
    require(std::isfinite(boost) && boost >= kLeastTrainedBoost && boost <= kMostBoost);
    focus.push_back({static_cast<char32_t>(character), boost});
  }
  return focus;
}

std::vector<std::string> readReturningWords(ByteReader& in) {
  const std::uint32_t count = in.u32();
  require(in.ok(), kDamaged);
  // Every word takes at least two bytes: a count beyond that cannot be.
  require(count <= in.left() / 2);
  std::vector<std::string> words;
  words.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t size = in.u8();
    const std::string_view word = in.bytes(size);
    require(in.ok(), kDamaged);
    // Each word is 1 to kLongestReturningWord bytes of well-formed UTF-8, with at most
    // kLongestWord characters.
    require(size >= 1 && size <= kLongestReturningWord && isWellFormedUtf8(word) &&
            characterCount(word) <= kLongestWord);
    words.emplace_back(word);
  }
  return words;
}

void readPractice(ByteReader& in, Replay& replay) {
  const std::uint8_t kind = in.u8();
  require(in.ok(), kDamaged);
  require(kind == kNormalGame || kind == kPractice);
  if (kind == kNormalGame) return;
  PracticeStart practice;
  practice.focus = readFocus(in);
  practice.returningWords = readReturningWords(in);
  replay.practice = std::move(practice);
}

Replay readContent(ByteReader& in) {
  require(in.bytes(kReplayMagic.size()) == kReplayMagic, kNotAReplay);
  const std::uint16_t version = in.u16();
  // The older version has no practice section; readPractice is skipped for it below.
  require(version == kReplayVersion || version == kReplayVersionWithoutPractice, kOtherVersion);
  Replay replay;
  replay.seed = in.u64();
  replay.startedAt = static_cast<std::int64_t>(in.u64());
  const std::uint8_t origin = in.u8();
  const std::uint8_t level = in.u8();
  // Word origin is 0 or 1 and level is 0 to 3; only then are they cast to their enums.
  require(origin <= 1 && level <= 3);
  replay.settings.wordOrigin = static_cast<WordOrigin>(origin);
  replay.settings.level = static_cast<Level>(level);
  replay.startStage = in.u16();
  replay.finalStage = in.u16();
  replay.finalScore = in.u32();
  in.u32();  // the length, for a list that reads no events
  const std::uint8_t nameSize = in.u8();
  require(nameSize <= kLongestName);
  std::string name(in.bytes(nameSize));
  require(in.ok(), kDamaged);
  require(isWellFormedUtf8(name));
  require(!name.empty() && characterCount(name) <= kLongestNameCharacters);
  replay.playerName = std::move(name);
  readStageFile(in, replay);
  // With a stage file, the stage count is its first two bytes, low byte first, capped at
  // kMaxStages: bytes 05 00 give 5, so startStage must lie between 1 and 5.
  const std::uint16_t stageCount =
      replay.stageFile ? static_cast<std::uint16_t>(std::min<unsigned>(
                             static_cast<unsigned char>((*replay.stageFile)[0]) |
                                 static_cast<unsigned char>((*replay.stageFile)[1]) << 8,
                             StageTable::kMaxStages))
                       : StageTable::kMaxStages;
  require(replay.startStage >= 1 && replay.startStage <= stageCount);
  readWords(in, replay);
  if (version != kReplayVersionWithoutPractice) readPractice(in, replay);
  const std::uint32_t count = in.u32();
  replay.events = readEvents(readCompressed(in, kLargestEvents), count);
  // The CRC was already checked over the whole buffer in readReplay; here it is only skipped.
  in.u32();  // the CRC, checked before
  require(in.ok() && in.atEnd(), kDamaged);
  return replay;
}

}  // namespace

// Always writes the current version, practice byte included, in the same order readContent reads.
std::string replayBytes(const Replay& replay) {
  ByteWriter out;
  out.bytes(kReplayMagic);
  out.u16(kReplayVersion);
  out.u64(replay.seed);
  out.u64(static_cast<std::uint64_t>(replay.startedAt));
  out.u8(static_cast<std::uint8_t>(replay.settings.wordOrigin));
  out.u8(static_cast<std::uint8_t>(replay.settings.level));
  out.u16(replay.startStage);
  out.u16(replay.finalStage);
  out.u32(replay.finalScore);
  // The length is clamped to 0 through 0xFFFFFFFF ms; readers skip it.
  out.u32(static_cast<std::uint32_t>(std::clamp<std::int64_t>(replay.lengthMs(), 0, 0xFFFFFFFF)));
  // The name is cut to its first ten characters, so it stays within the reader's limit.
  const std::string name(firstCharacters(replay.playerName, kLongestNameCharacters));
  out.u8(static_cast<std::uint8_t>(name.size()));
  out.bytes(name);
  const std::string stageFile = replay.stageFile.value_or(std::string());
  out.u16(static_cast<std::uint16_t>(stageFile.size()));
  out.bytes(stageFile);
  out.bytes(digestBytes(builtInWordsDigest()));
  out.u8(replay.builtInWords ? kBuiltInList : kOwnList);
  if (!replay.builtInWords) {
    const std::string text = wordListText(replay.words);
    writeCompressed(out, text);
    out.bytes(digestBytes(sha256(text)));
  }
  writePractice(out, replay.practice);
  out.u32(static_cast<std::uint32_t>(replay.events.size()));
  writeCompressed(out, eventBytes(replay.events));
  // The CRC covers every byte before it; readReplay reads it from the last four bytes.
  out.u32(crc32Of(out.data()));
  return out.data();
}

ReplayReading readReplay(std::string_view bytes) {
  ReplayReading reading;
  try {
    // Oversized input is refused before any byte is examined.
    if (bytes.size() > kLargestReplayFile) throw Refusal{kTooLarge};
    require(bytes.substr(0, kReplayMagic.size()) == kReplayMagic, kNotAReplay);
    require(bytes.size() >= 4, kDamaged);
    ByteReader crc(bytes.substr(bytes.size() - 4));
    // The CRC is verified before parsing, so a changed byte is reported as damage rather than as
    // whatever field it lands in.
    require(crc.u32() == crc32Of(bytes.substr(0, bytes.size() - 4)), kDamaged);
    ByteReader in(bytes);
    reading.replay = readContent(in);
  } catch (const Refusal& refusal) {
    reading.problem = refusal.problem;
  } catch (const std::bad_alloc&) {
    reading.problem = kTooLarge;
  }
  return reading;
}

ReplayReading readReplayFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return {std::nullopt, kCannotRead};
  // The size is checked before any buffer is allocated, so a huge file is never loaded.
  if (size > kLargestReplayFile) return {std::nullopt, kTooLarge};
  std::ifstream file(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {std::nullopt, kCannotRead};
  return readReplay(bytes);
}

// The file is the player's alone before anything is written to it.
bool writeReplayFile(const std::filesystem::path& path, const Replay& replay) {
  const std::string bytes = replayBytes(replay);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  std::error_code error;
  // Permissions are narrowed after the stream creates the file and before anything is written; if
  // that fails, nothing is written and false is returned.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
  if (error) return false;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // Closing flushes the data, so a failed write or flush shows in the stream's state.
  return static_cast<bool>(file);
}

}  // namespace corvane
