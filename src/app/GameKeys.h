#pragma once

#include <QKeyEvent>
#include <QString>
#include <string>

namespace corvane {

// The characters a key press types into the game, as Windows-1252 bytes;
// empty when the press is not for the game. Keys with Ctrl, Alt or Meta and
// the function keys are menu commands. Backspace, Enter and Escape type 8,
// 13 and 27; any other key types its text, less the characters the code
// page has no byte for.
std::string gameKeysFor(const QKeyEvent& event);

// The bytes of a typed or composed text; control characters and characters
// without a byte are left out.
std::string gameKeysForText(const QString& text);

}  // namespace corvane
