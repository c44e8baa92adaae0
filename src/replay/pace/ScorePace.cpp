#include "replay/pace/ScorePace.h"

#include "replay/NoCanvas.h"
#include "replay/NoSounds.h"
#include "replay/ReplayPlayer.h"

namespace corvane {

ScorePace::ScorePace(const Replay& replay) {
  NoCanvas field;
  NoSounds sounds;
  ReplayPlayer player(replay, field, sounds);
  scoreAtTick_.reserve(replay.events.size());
  for (const ReplayEvent& event : replay.events) {
    if (event.event == GameEvent::DropTick) scoreAtTick_.push_back(player.game().state.score);
    player.playNext();
  }
  // A game that ended counts its final score, which may include a bonus
  // given at its end.
  scoreAtTick_.push_back(player.outcome().ended ? player.outcome().score : player.game().state.score);
}

std::uint32_t ScorePace::scoreAfter(std::size_t dropTicks) const {
  return dropTicks < scoreAtTick_.size() ? scoreAtTick_[dropTicks] : scoreAtTick_.back();
}

// The game's status texts are in its code page, which has no minus sign:
// a hyphen stands for it.
std::string paceText(std::uint32_t score, std::uint32_t bestScore) {
  const std::int64_t ahead = static_cast<std::int64_t>(score) - static_cast<std::int64_t>(bestScore);
  return "best: " + std::string(ahead > 0 ? "+" : "") + std::to_string(ahead);
}

}  // namespace corvane
