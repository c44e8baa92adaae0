/*
 * Builds a Replay from the game's own reports. gameStarted makes a fresh record and notes the
 * clock, each event is stored with its time since that start, and gameEnded adds the result, hands
 * the record to recorded and forgets it. Reports that come while no game is recorded are ignored.
 */
#include "replay/ReplayRecorder.h"

#include "data/BuiltInWords.h"
#include "replay/StageFileBytes.h"

namespace corvane {

namespace {

// About the events of a long game, so that a game seldom moves its events.
constexpr std::size_t kEventsReserved = 1 << 16;

bool isBuiltInList(const WordList& words) {
  // Built once, on the first call. The whole list is compared, so any difference makes the words
  // get stored.
  static const WordList builtIn = [] {
    WordList list;
    fillBuiltInWords(list);
    filterWords(list);
    return list;
  }();
  return words == builtIn;
}

std::int64_t secondsSince1970() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::int64_t steadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

ReplayRecorder::ReplayRecorder(Clock clock) : clock_(std::move(clock)) {}

void ReplayRecorder::gameStarted(const GameStart& start) {
  Replay replay;
  replay.seed = start.seed;
  // Wall-clock seconds are used only for startedAt. Event times come from the steady clock.
  replay.startedAt = secondsSince1970();
  replay.settings = start.settings;
  replay.startStage = start.stage;
  replay.playerName = start.playerName;
  replay.stageFile = stageFileBytes(start.stages);
  replay.builtInWords = isBuiltInList(start.words);
  if (!replay.builtInWords) replay.words = start.words;
  replay.practice = start.practice;
  replay.events.reserve(kEventsReserved);
  replay_ = std::move(replay);
  // The start time is taken after the record is made, so the first event is measured from here.
  startMs_ = clock_();
}

void ReplayRecorder::happened(GameEvent event) {
  // happened reads the clock now, while typed gets the time from the game; both must be on the
  // same clock.
  if (replay_) add(event, clock_(), 0);
}

void ReplayRecorder::typed(char32_t character, std::int64_t atMs) {
  if (replay_) add(GameEvent::Key, atMs, character);
}

void ReplayRecorder::add(GameEvent event, std::int64_t atMs, char32_t character) {
  // With startMs_ at 10000, a key at 12345 is stored at 2345.
  replay_->events.push_back({event, atMs - startMs_, character});
}

void ReplayRecorder::gameEnded(std::uint16_t stage, std::uint32_t score) {
  if (!replay_) return;
  replay_->finalStage = stage;
  replay_->finalScore = score;
  // replay_ is empty by the time recorded runs, so current() shows no game then.
  Replay finished = std::move(*replay_);
  replay_.reset();
  if (recorded) recorded(finished);
}

}  // namespace corvane
