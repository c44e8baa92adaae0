/*
 * Plays a recorded game again in a fresh Game that gets a desktop named for the player, no
 * dialogs, and a random source set to the record's seed. The constructor calls start, which sets
 * the game up as the recorded one began. After that, playNext hands it the record's events one at
 * a time in order, with next_ as the index. The player is its own game's recorder, so the game's
 * reports land in empty overrides, except for gameEnded, which fills outcome_.
 */
#include "replay/ReplayPlayer.h"

#include "data/BuiltInWords.h"
#include "data/StageTable.h"

namespace corvane {

// desktop_, dialogs_ and random_ are declared before game_, so they are built before game_ takes
// them.
ReplayPlayer::ReplayPlayer(const Replay& replay, Canvas& field, Sounds& sounds)
    : replay_(replay),
      desktop_(replay.playerName),
      random_(replay.seed),
      game_(field, desktop_, dialogs_, sounds, random_) {
  start();
}

// What start-up and New Game (or Practice) do, with the table, the words,
// the choices and the practice's focus of the record instead of the files,
// the menu and the player's history.
void ReplayPlayer::start() {
  // Set first, so that everything start-up does is reported here and not to a real recorder.
  game_.setRecorder(*this);
  game_.highScores.stopEntering();
  game_.flow.loadStages = [this](StageTable& stages) {
    // A missing or unreadable stage file falls back to the built-in table. The loader always
    // reports success.
    if (!replay_.stageFile || !readStageFile(*replay_.stageFile, stages)) fillBuiltInStages(stages);
    return true;
  };
  if (replay_.builtInWords) {
    // This builds the same filtered list that the recorder's isBuiltInList compares against.
    fillBuiltInWords(game_.state.words);
    filterWords(game_.state.words);
  } else {
    game_.state.words = replay_.words;
  }
  game_.settings = replay_.settings;
  game_.flow.startUp();
  game_.state.currentStage = replay_.startStage;
  if (replay_.practice) {
    game_.newPracticeGame(replay_.practice->focus, replay_.practice->returningWords);
  } else {
    game_.menu.newGame.click();
  }
}

bool ReplayPlayer::playNext() {
  if (finished()) return false;
  play(replay_.events[next_++]);
  return true;
}

// Inclusive: with events at 0, 500, 500 and 900, playUntil(500) plays three.
void ReplayPlayer::playUntil(std::int64_t atMs) {
  while (!finished() && replay_.events[next_].atMs <= atMs) playNext();
}

void ReplayPlayer::playToEnd() {
  while (playNext()) {
  }
}

std::optional<std::int64_t> ReplayPlayer::nextEventAt() const {
  if (finished()) return std::nullopt;
  return replay_.events[next_].atMs;
}

void ReplayPlayer::play(const ReplayEvent& event) {
  switch (event.event) {
    case GameEvent::ProduceTick: game_.produceTimer.fire(); break;
    case GameEvent::DropTick: game_.dropTimer.fire(); break;
    case GameEvent::Key:
      // The key gets the record's time, not the time at which it is played again.
      game_.keyTyped(event.character, event.atMs);
      break;
    case GameEvent::Pause: game_.pause.begin(); break;
    case GameEvent::Resume:
      // A Resume that comes when no pause is active is ignored.
      if (game_.pause.isActive()) game_.pause.resume();
      break;
    case GameEvent::CloseGame: game_.menu.closeGame.click(); break;
  }
}

void ReplayPlayer::gameEnded(std::uint16_t stage, std::uint32_t score) { outcome_ = {true, stage, score}; }

}  // namespace corvane
