#include "sounds/SoundResources.h"

namespace corvane {

// The prefix is the one src/sounds/CMakeLists.txt gives the resources.
std::string soundResourceUrl(SoundEffect effect) { return std::string("qrc:/sounds/") + soundFileName(effect); }

}  // namespace corvane
