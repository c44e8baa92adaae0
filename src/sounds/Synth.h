#pragma once

// A tiny additive synthesiser for the game's sound effects. An effect is a
// list of tones; each tone has a pitch (which may glide), a timbre, a level
// and an envelope that rises in a few milliseconds, may die away, and always
// ends in a short fade so no tone clicks on or off.

#include <cstdint>
#include <span>
#include <vector>

namespace corvane {

// Which overtones a tone carries, from a pure sine to a dull buzz.
enum class Timbre {
  Pure,    // the fundamental alone
  Soft,    // a few weak odd overtones, like a triangle wave
  Bright,  // strong low overtones: a clear, cutting blip
  Chime,   // a bell-like overtone above the octave
  Buzz,    // odd overtones falling slowly, like a muffled square wave
};

struct Tone {
  double start = 0;   // seconds from the start of the effect
  double length = 0;  // seconds
  double fromHz = 0;
  double toHz = 0;     // the pitch glides evenly (in musical steps) from fromHz to toHz
  Timbre timbre = Timbre::Pure;
  double level = 1;  // loudness relative to the other tones of the effect
  double decay = 0;  // seconds for the tone to fall to about a third; 0 holds it
};

// Mixes the tones and scales the whole so its loudest sample reaches
// peakDbfs (decibels below full scale, so negative).
std::vector<std::int16_t> renderTones(std::span<const Tone> tones, int sampleRate, double peakDbfs);

}  // namespace corvane
