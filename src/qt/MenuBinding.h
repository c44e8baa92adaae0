#pragma once

#include <QKeySequence>
#include <QMenuBar>
#include <cstdint>

#include "toolkit/MenuItem.h"

namespace corvane {

// The key of a shortcut code: a virtual-key code (letters, digits, F1 to
// F12, Pause), plus 16384 for Ctrl, 8192 for Shift and 32768 for Alt.
QKeySequence shortcutKeySequence(std::uint16_t code);

// Fills the menu bar with the menus under root and keeps every entry's
// enabled and checked state in step with its item. Picking an entry, or
// pressing its shortcut, activates the item, which acts only when the item
// and every menu above it are enabled.
void buildMenuBar(MenuItem& root, QMenuBar& bar);

}  // namespace corvane
