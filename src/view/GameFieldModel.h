#pragma once

#include "engine/Game.h"
#include "view/FieldModel.h"

namespace corvane {

// The running game's field as a view drawn from its state shows it: the
// words of the running stage while it plays or waits in a pause, and the
// ground while a game lasts. Behind a stage's messages and after game over
// the classic field is blank or holds no live word, and so is this one.
class GameFieldModel : public FieldModel {
 public:
  explicit GameFieldModel(const Game& game) : game_(game) {}

  bool gameRunning() const override;
  int wordCount() const override;
  FieldWord word(int index) const override;
  // The slot of the first live word.
  int firstNumber() const override;
  int target() const override;
  int typedCount() const override;
  std::uint8_t groundLevel(int cell) const override;

 private:
  bool showsWords() const;

  const Game& game_;
};

}  // namespace corvane
