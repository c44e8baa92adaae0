#pragma once

#include <QKeyEvent>
#include <QString>
#include <string>

namespace corvane {

// The characters a key press types into the game; empty when the press is
// not for the game. Keys with Ctrl, Alt or Meta and the function keys are
// menu commands, whatever the keyboard layout. Backspace, Enter and Escape
// type 8, 13 and 27; any other key types its text, in any alphabet.
std::u32string gameKeysFor(const QKeyEvent& event);

// The characters of a typed or composed text in composed form (NFC), as
// the words are; control characters are left out.
std::u32string gameKeysForText(const QString& text);

}  // namespace corvane
