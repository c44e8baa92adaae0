/*
 * Turns key presses and committed input-method text into the characters the game receives.
 * Function keys and presses with Ctrl, Alt or Meta give nothing, though AltGr text still counts.
 * Backspace, Enter and Escape become fixed control codes. Other text is put in NFC with its
 * control characters dropped.
 */
#include "app/GameKeys.h"

namespace corvane {

namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;

bool isControlCharacter(char32_t character) {
  // C0 controls below 0x20, DEL, and the C1 range up to 0x9F.
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

bool isFunctionKey(int key) { return key >= Qt::Key_F1 && key <= Qt::Key_F35; }

// AltGr arrives as Ctrl+Alt on some desktops; it types a character there.
bool isAltGraph(const QKeyEvent& event) {
  const Qt::KeyboardModifiers controlAlt = Qt::ControlModifier | Qt::AltModifier;
  // Ctrl+Alt counts as AltGr only when the press yields printable text; with none it stays a
  // command.
  return (event.modifiers() & controlAlt) == controlAlt && !gameKeysForText(event.text()).empty();
}

bool isCommand(const QKeyEvent& event) {
  if (isFunctionKey(event.key())) return true;
  const Qt::KeyboardModifiers commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  // Shift alone is no command modifier, so shifted letters reach the game.
  return (event.modifiers() & commandModifiers) != 0 && !isAltGraph(event);
}

}  // namespace

std::u32string gameKeysFor(const QKeyEvent& event) {
  if (isCommand(event)) return {};
  switch (event.key()) {
    case Qt::Key_Backspace: return std::u32string(1, kBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter: return std::u32string(1, kEnter);
    case Qt::Key_Escape: return std::u32string(1, kEscape);
    default: return gameKeysForText(event.text());
  }
}

std::u32string gameKeysForText(const QString& text) {
  std::u32string characters;
  for (const char32_t character : text.normalized(QString::NormalizationForm_C).toUcs4()) {
    if (!isControlCharacter(character)) characters.push_back(character);
  }
  return characters;
}

}  // namespace corvane
