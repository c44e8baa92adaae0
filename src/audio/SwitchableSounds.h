#pragma once

#include "toolkit/Sounds.h"

namespace corvane {

// The game's speakers as the sounds module makes them: they can be
// switched off, and they look for an audio device only when asked to load.
class SwitchableSounds : public Sounds {
 public:
  virtual void load() = 0;
  virtual bool isEnabled() const = 0;
  virtual void setEnabled(bool enabled) = 0;
};

// The one function the sounds module exports, by this name: it makes the
// module's speakers, owned by the caller.
using MakeSwitchableSounds = SwitchableSounds* (*)();
inline constexpr char kMakeSoundsFunction[] = "corvaneMakeSounds";

}  // namespace corvane
