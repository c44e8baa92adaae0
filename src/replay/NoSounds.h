#pragma once

#include "toolkit/Sounds.h"

namespace corvane {

// Speakers that stay silent, for a game checked without a window.
class NoSounds : public Sounds {
 public:
  void play(SoundEffect) override {}
};

}  // namespace corvane
