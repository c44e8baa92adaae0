#pragma once

#include "toolkit/Sounds.h"

namespace corvane {

// The window's speakers for a game watched again, silent while a jump plays
// its events faster than they came.
class ReplaySpeakers : public Sounds {
 public:
  explicit ReplaySpeakers(Sounds& speakers) : speakers_(speakers) {}

  void play(SoundEffect effect) override {
    if (!silent_) speakers_.play(effect);
  }
  void setSilent(bool silent) { silent_ = silent; }

 private:
  Sounds& speakers_;
  bool silent_ = false;
};

}  // namespace corvane
