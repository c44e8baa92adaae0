#pragma once

#include "toolkit/SoundEffect.h"

namespace corvane {

// The game's speakers. The game only says which event happened; a backend
// that has no sound, or has it switched off, stays silent.
class Sounds {
 public:
  virtual ~Sounds() = default;

  virtual void play(SoundEffect effect) = 0;
};

}  // namespace corvane
