#pragma once

// The game's six sound effects, each made from a short list of tones: no
// recorded audio, so the sounds are ours and their source is this code. The
// build writes them as WAV files named by soundFileName() (see corvane_sounds).

#include <cstdint>
#include <vector>

#include "sounds/Synth.h"
#include "toolkit/SoundEffect.h"

namespace corvane {

inline constexpr int kSoundSampleRate = 44100;
// Loud enough to hear over typing, with headroom so nothing clips.
inline constexpr double kSoundPeakDbfs = -4.5;

// "hit.wav", "mistype.wav", "cell-lost.wav", "cell-rebuilt.wav",
// "stage-cleared.wav", "game-over.wav".
const char* soundFileName(SoundEffect effect);

std::vector<Tone> effectTones(SoundEffect effect);

// 16-bit mono samples at kSoundSampleRate.
std::vector<std::int16_t> renderEffect(SoundEffect effect);

}  // namespace corvane
