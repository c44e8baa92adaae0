#pragma once

#include <array>

#include "engine/Game.h"
#include "engine/headless/NoDialogs.h"
#include "field/FieldColors.h"
#include "toolkit/Random.h"
#include "toolkit/headless/RecordingSounds.h"
#include "toolkit/headless/ScriptedDesktop.h"
#include "qt/QImageCanvas.h"

namespace corvane {

// A running stage whose field holds the given number of live words of the
// kinds that move without releasing others, spread over the field, each
// moving the given pixels a tick, drawn into the real play field's image.
class BusyField {
 public:
  BusyField(int words, double speed);

  Game& game() { return game_; }
  QImageCanvas& canvas() { return canvas_; }
  // Every word back where it started, before any of them leaves the field.
  void restart() { game_.state.slots = start_; }

 private:
  QImageCanvas canvas_{kFieldWidth, kFieldHeight, QImageCanvas::TextLayout::Grid};
  ScriptedDesktop desktop_;
  NoDialogs dialogs_;
  RecordingSounds sounds_;
  Random random_{1};
  Game game_{canvas_, desktop_, dialogs_, sounds_, random_};
  std::array<DropWord, GameState::kSlotCount + 1> start_;
};

}  // namespace corvane
