#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/Game.h"
#include "engine/GameRecorder.h"
#include "engine/headless/NoDialogs.h"
#include "replay/Replay.h"
#include "replay/ReplayDesktop.h"
#include "replay/ReplayRandom.h"

namespace corvane {

class Canvas;
class Sounds;

// How a game played again ended: its final stage and score, once it ended.
struct ReplayOutcome {
  bool ended = false;
  std::uint16_t stage = 0;
  std::uint32_t score = 0;
};

// Plays a recorded game again in a fresh game of its own, fed from the
// record instead of the timers and the keyboard: the same start, the same
// events in the same order. It draws on the canvas and sounds through the
// speakers it is given, shows no box and enters no score.
class ReplayPlayer : private GameRecorder {
 public:
  ReplayPlayer(const Replay& replay, Canvas& field, Sounds& sounds);

  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Hands the game the next event; false when none is left.
  bool playNext();
  // Plays every event recorded up to atMs.
  void playUntil(std::int64_t atMs);
  void playToEnd();

  bool finished() const { return next_ == replay_.events.size(); }
  std::size_t played() const { return next_; }
  // When the next event comes, in milliseconds since the game started.
  std::optional<std::int64_t> nextEventAt() const;
  const ReplayOutcome& outcome() const { return outcome_; }
  Game& game() { return game_; }
  const Replay& replay() const { return replay_; }

 private:
  void start();
  void play(const ReplayEvent& event);

  void gameStarted(const GameStart&) override {}
  void happened(GameEvent) override {}
  void typed(char32_t, std::int64_t) override {}
  void gameEnded(std::uint16_t stage, std::uint32_t score) override;

  const Replay& replay_;
  ReplayDesktop desktop_;
  NoDialogs dialogs_;
  ReplayRandom random_;
  Game game_;
  std::size_t next_ = 0;
  ReplayOutcome outcome_;
};

}  // namespace corvane
