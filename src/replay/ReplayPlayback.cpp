#include "replay/ReplayPlayback.h"

#include <algorithm>

namespace corvane {

ReplayPlayback::ReplayPlayback(const Replay& replay, PlayerMaker makePlayer)
    : replay_(replay), makePlayer_(std::move(makePlayer)), player_(makePlayer_()) {}

void ReplayPlayback::advance(std::int64_t passedMs) {
  if (paused_ || finished()) return;
  playUntil(std::min(positionMs_ + passedMs * speed_, length()));
}

void ReplayPlayback::stepTick() {
  while (playNext()) {
    const ReplayEvent& played = replay_.events[player_->played() - 1];
    positionMs_ = std::max(positionMs_, played.atMs);
    if (played.event == GameEvent::DropTick) return;
  }
}

void ReplayPlayback::jumpTo(std::int64_t atMs) {
  atMs = std::clamp<std::int64_t>(atMs, 0, length());
  if (fastForwarding) fastForwarding(true);
  if (atMs < positionMs_) restart();
  const auto keepTicked = std::exchange(ticked, nullptr);
  playUntil(atMs);
  ticked = keepTicked;
  if (fastForwarding) fastForwarding(false);
}

void ReplayPlayback::playUntil(std::int64_t atMs) {
  while (player_->nextEventAt() && *player_->nextEventAt() <= atMs) playNext();
  positionMs_ = atMs;
}

bool ReplayPlayback::playNext() {
  if (!player_->playNext()) return false;
  if (ticked && replay_.events[player_->played() - 1].event == GameEvent::DropTick) ticked();
  return true;
}

// The fresh game is made while the old one still stands, so that whoever
// shows the old one can let go of it for the new one.
void ReplayPlayback::restart() {
  player_ = makePlayer_();
  positionMs_ = 0;
}

}  // namespace corvane
