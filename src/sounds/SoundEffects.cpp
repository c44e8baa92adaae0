#include "sounds/SoundEffects.h"

namespace corvane {
namespace {

// Equal-tempered pitches, A4 = 440 Hz.
constexpr double A3 = 220.00;
constexpr double C4 = 261.63;
constexpr double E4 = 329.63;
constexpr double C5 = 523.25;
constexpr double E5 = 659.26;
constexpr double G5 = 783.99;
constexpr double C6 = 1046.50;
constexpr double E6 = 1318.51;
constexpr double B6 = 1975.53;

}  // namespace

const char* soundFileName(SoundEffect effect) {
  switch (effect) {
    case SoundEffect::Hit: return "hit.wav";
    case SoundEffect::Mistype: return "mistype.wav";
    case SoundEffect::CellLost: return "cell-lost.wav";
    case SoundEffect::CellRebuilt: return "cell-rebuilt.wav";
    case SoundEffect::StageCleared: return "stage-cleared.wav";
    case SoundEffect::GameOver: return "game-over.wav";
  }
  return "";
}

// Each list reads: start, length (seconds), pitch from, pitch to, timbre,
// level, decay.
std::vector<Tone> effectTones(SoundEffect effect) {
  switch (effect) {
    case SoundEffect::Hit:  // a bright blip that jumps up a fifth
      return {{0.000, 0.045, E6, E6, Timbre::Bright, 0.8, 0.00},
              {0.035, 0.075, B6, B6, Timbre::Bright, 1.0, 0.04}};
    case SoundEffect::Mistype:  // a low, dull buzz, two slightly detuned voices
      return {{0.000, 0.140, 98.0, 92.0, Timbre::Buzz, 1.0, 0.10},
              {0.000, 0.140, 103.5, 97.0, Timbre::Buzz, 0.8, 0.10}};
    case SoundEffect::CellLost:  // a thud that drops two octaves
      return {{0.000, 0.200, 190.0, 48.0, Timbre::Soft, 1.0, 0.08}};
    case SoundEffect::CellRebuilt:  // a two-note chime, rising a fourth
      return {{0.000, 0.120, G5, G5, Timbre::Chime, 0.8, 0.06},
              {0.075, 0.160, C6, C6, Timbre::Chime, 1.0, 0.07}};
    case SoundEffect::StageCleared:  // a C major arpeggio up to the octave, the last note ringing
      return {{0.000, 0.160, C5, C5, Timbre::Bright, 0.8, 0.12},
              {0.100, 0.160, E5, E5, Timbre::Bright, 0.8, 0.12},
              {0.200, 0.160, G5, G5, Timbre::Bright, 0.8, 0.12},
              {0.300, 0.550, C6, C6, Timbre::Bright, 1.0, 0.20}};
    case SoundEffect::GameOver:  // a slow fall through A minor, the last note sinking a little
      return {{0.000, 0.320, E4, E4, Timbre::Soft, 0.9, 0.40},
              {0.300, 0.320, C4, C4, Timbre::Soft, 0.9, 0.40},
              {0.600, 0.550, A3, A3 * 0.97, Timbre::Soft, 1.0, 0.35}};
  }
  return {};
}

std::vector<std::int16_t> renderEffect(SoundEffect effect) {
  const std::vector<Tone> tones = effectTones(effect);
  return renderTones(tones, kSoundSampleRate, kSoundPeakDbfs);
}

}  // namespace corvane
