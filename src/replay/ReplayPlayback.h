#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "replay/Replay.h"
#include "replay/ReplayPlayer.h"

namespace corvane {

// Watching a recorded game: its clock runs at 1x, 2x or 4x of the time that
// passes, stands in a pause, moves one drop tick at a time on demand, and
// jumps. A jump back plays the game again from its start, as fast as it
// goes, since a game cannot run backwards.
class ReplayPlayback {
 public:
  using PlayerMaker = std::function<std::unique_ptr<ReplayPlayer>()>;

  ReplayPlayback(const Replay& replay, PlayerMaker makePlayer);

  // Lets the time that passed reach the game at the chosen speed.
  void advance(std::int64_t passedMs);
  // Plays every event up to and including the next drop tick.
  void stepTick();
  // Puts the game where it stood atMs into the recorded game.
  void jumpTo(std::int64_t atMs);

  void setSpeed(int speed) { speed_ = speed; }
  int speed() const { return speed_; }
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  // Milliseconds into the recorded game.
  std::int64_t position() const { return positionMs_; }
  std::int64_t length() const { return replay_.lengthMs(); }
  bool finished() const { return player_->finished(); }
  ReplayPlayer& player() { return *player_; }

  // Told after each drop tick reaches the game while it plays at its pace.
  std::function<void()> ticked;
  // Told true before a jump plays events faster than they came, and false
  // after: its sounds would all come at once.
  std::function<void(bool fast)> fastForwarding;

 private:
  void playUntil(std::int64_t atMs);
  bool playNext();
  void restart();

  const Replay& replay_;
  PlayerMaker makePlayer_;
  std::unique_ptr<ReplayPlayer> player_;
  std::int64_t positionMs_ = 0;
  int speed_ = 1;
  bool paused_ = false;
};

}  // namespace corvane
