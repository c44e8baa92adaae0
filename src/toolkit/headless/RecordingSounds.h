#pragma once

#include <vector>

#include "toolkit/Sounds.h"

namespace corvane {

// The headless speakers: every effect the game asked for, in order.
class RecordingSounds : public Sounds {
 public:
  void play(SoundEffect effect) override { played.push_back(effect); }

  std::vector<SoundEffect> played;
};

}  // namespace corvane
