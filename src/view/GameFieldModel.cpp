/*
 * Adapts the running Game's state to the FieldModel queries a field view makes. Live words occupy
 * slots from firstLive up to but not including nextSlot, and every word index taken or returned
 * here is an offset from firstLive.
 */
#include "view/GameFieldModel.h"

namespace corvane {

bool GameFieldModel::showsWords() const {
  return game_.state.playing && (game_.dropTimer.enabled() || game_.pause.isActive());
}

bool GameFieldModel::gameRunning() const { return game_.state.playing; }

int GameFieldModel::wordCount() const {
  const GameState& state = game_.state;
  // An empty or inverted slot range counts as no words, never as a negative count.
  if (!showsWords() || state.nextSlot <= state.firstLive) return 0;
  return state.nextSlot - state.firstLive;
}

FieldWord GameFieldModel::word(int index) const {
  const DropWord& word = game_.state.slot(game_.state.firstLive + index);
  return {word.text, word.kind, word.x, word.y, word.speed};
}

int GameFieldModel::firstNumber() const { return game_.state.firstLive; }

int GameFieldModel::target() const {
  const GameState& state = game_.state;
  // The result is relative to firstLive: with firstLive 5 and target 7 it is 2. A target outside
  // the live slots gives -1, as does a field that shows no words.
  if (!showsWords() || state.target < state.firstLive || state.target >= state.nextSlot) return -1;
  return state.target - state.firstLive;
}

int GameFieldModel::typedCount() const { return game_.state.typedCount; }

std::uint8_t GameFieldModel::groundLevel(int cell) const {
  return game_.state.playing ? game_.state.ground[cell] : 0;
}

}  // namespace corvane
