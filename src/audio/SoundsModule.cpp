// The entry point of the sounds module, the one library of the game that
// uses Qt Multimedia: the window loads it once it has painted.
#include <QtGlobal>

#include "audio/QtSounds.h"
#include "audio/SwitchableSounds.h"

extern "C" Q_DECL_EXPORT corvane::SwitchableSounds* corvaneMakeSounds() { return new corvane::QtSounds; }
