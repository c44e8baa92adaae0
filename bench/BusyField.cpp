/*
 * Builds a running stage for the benchmarks: it starts a new game, fills slots 1 to words with
 * live words and snapshots all slots for restart().
 */
#include "BusyField.h"

namespace corvane {

BusyField::BusyField(int words, double speed) {
  game_.startUp();
  desktop_.answer("Bench");
  game_.menu.newGame.activate();
  GameState& state = game_.state;
  state.stageTotal = static_cast<std::uint16_t>(words + 1);
  const std::uint8_t kinds[] = {kFaller, kFastFaller, kRapidFaller, kRightGlider, kLeftGlider};
  for (int i = 0; i < words; ++i) {
    DropWord& word = state.slot(i + 1);
    const std::uint8_t kind = kinds[i % 5];
    // Word 13, for example, starts at x 728 mod 700 = 28 and y 156.
    initWord(word, static_cast<std::uint16_t>((i * 56) % 700), static_cast<std::uint16_t>((i * 12) % 440),
             "benchmark", speed, kind, random_);
  }
  state.nextSlot = static_cast<std::uint16_t>(words + 1);
  state.firstLive = 1;
  start_ = state.slots;
}

}  // namespace corvane
