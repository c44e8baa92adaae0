#pragma once

namespace corvane {

// What the game has to tell the player's ears: a word typed, a key that
// missed, a ground cell worn away or rebuilt, a stage cleared, the game over.
enum class SoundEffect { Hit, Mistype, CellLost, CellRebuilt, StageCleared, GameOver };

inline constexpr SoundEffect kSoundEffects[] = {SoundEffect::Hit,         SoundEffect::Mistype,
                                                SoundEffect::CellLost,    SoundEffect::CellRebuilt,
                                                SoundEffect::StageCleared, SoundEffect::GameOver};

}  // namespace corvane
