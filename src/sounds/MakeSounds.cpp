// corvane_sounds FOLDER: writes the game's sound effects into FOLDER as WAV
// files. The build runs it; the sounds are never checked in.
#include <cstdio>
#include <string>

#include "sounds/SoundEffects.h"
#include "sounds/WavFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: corvane_sounds FOLDER\n");
    return 2;
  }
  for (const corvane::SoundEffect effect : corvane::kSoundEffects) {
    const std::string path = std::string(argv[1]) + "/" + corvane::soundFileName(effect);
    if (!corvane::writeWavFile(path, corvane::renderEffect(effect), corvane::kSoundSampleRate)) {
      std::fprintf(stderr, "corvane_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
