#pragma once

#include <string>

#include "replay/Replay.h"
#include "replay/ReplayPlayer.h"

namespace corvane {

// A recorded game played again without a window, against its record.
struct ReplayCheck {
  ReplayOutcome played;
  bool matches = false;
  // "Stage N, score S: matches", or what differs.
  std::string report;
};

ReplayCheck checkReplay(const Replay& replay);

}  // namespace corvane
