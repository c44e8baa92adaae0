#pragma once

// Where a program that links corvane_sounds_resources finds each effect: its
// Qt resource URL, such as "qrc:/sounds/hit.wav", ready for
// QSoundEffect::setSource(QUrl(...)).

#include <string>

#include "sounds/SoundEffects.h"

namespace corvane {

std::string soundResourceUrl(SoundEffect effect);

}  // namespace corvane
