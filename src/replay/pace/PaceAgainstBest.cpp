#include "replay/pace/PaceAgainstBest.h"

namespace corvane {

PaceAgainstBest::PaceAgainstBest(GameRecorder& recorder, BestFinder findBest)
    : recorder_(recorder), findBest_(std::move(findBest)) {}

std::string PaceAgainstBest::text(std::uint32_t score) const {
  if (!on_ || !best_) return {};
  return paceText(score, best_->scoreAfter(dropTicks_));
}

// Only a normal game from stage 1 races: the best is one from stage 1 too,
// and a practice, drawn to train weak keys, is no match for either.
void PaceAgainstBest::gameStarted(const GameStart& start) {
  recorder_.gameStarted(start);
  dropTicks_ = 0;
  best_.reset();
  if (!on_ || start.stage != 1 || start.practice) return;
  if (const std::optional<Replay> best = findBest_(start.playerName)) best_.emplace(*best);
}

void PaceAgainstBest::happened(GameEvent event) {
  recorder_.happened(event);
  if (event == GameEvent::DropTick) ++dropTicks_;
}

void PaceAgainstBest::typed(char32_t character, std::int64_t atMs) { recorder_.typed(character, atMs); }

void PaceAgainstBest::gameEnded(std::uint16_t stage, std::uint32_t score) {
  recorder_.gameEnded(stage, score);
  best_.reset();
}

}  // namespace corvane
