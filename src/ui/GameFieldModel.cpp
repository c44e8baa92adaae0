/*
 * Presents the game state's live word slots to the field as indexes from zero, hiding them unless
 * a game is playing and dropping or paused.
 */
#include "ui/GameFieldModel.h"

namespace corvane {

bool GameFieldModel::showsWords() const {
  return game_.state.Playing && (game_.tmDrop.enabled() || game_.paused());
}

int GameFieldModel::wordCount() const {
  const GameState& state = game_.state;
  if (!showsWords() || state.NextSlot <= state.FirstLive) return 0;
  // Live words fill slots FirstLive up to NextSlot, exclusive; e.g. 7 and 10 give three words.
  return state.NextSlot - state.FirstLive;
}

FieldWord GameFieldModel::word(int index) const {
  const TDropWord& word = game_.state.slot(game_.state.FirstLive + index);
  return {word.Text, word.Kind, word.X, word.Y, word.Speed};
}

int GameFieldModel::target() const {
  const GameState& state = game_.state;
  // A target outside the live slots reads as -1, no target.
  if (!showsWords() || state.Target < state.FirstLive || state.Target >= state.NextSlot) return -1;
  return state.Target - state.FirstLive;
}

int GameFieldModel::typedCount() const { return game_.state.TypedCount; }

std::uint8_t GameFieldModel::groundLevel(int cell) const {
  return game_.state.Playing ? game_.state.Ground[cell] : 0;
}

}  // namespace corvane
