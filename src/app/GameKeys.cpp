#include "app/GameKeys.h"

#include "toolkit/Cp1252.h"

namespace corvane {

namespace {

constexpr char kBackspace = 8;
constexpr char kEnter = 13;
constexpr char kEscape = 27;

bool isControlCharacter(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

bool isFunctionKey(int key) { return key >= Qt::Key_F1 && key <= Qt::Key_F35; }

// AltGr arrives as Ctrl+Alt on some desktops; it types a character there.
bool isAltGraph(const QKeyEvent& event) {
  const Qt::KeyboardModifiers controlAlt = Qt::ControlModifier | Qt::AltModifier;
  return (event.modifiers() & controlAlt) == controlAlt && !gameKeysForText(event.text()).empty();
}

bool isCommand(const QKeyEvent& event) {
  if (isFunctionKey(event.key())) return true;
  const Qt::KeyboardModifiers commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return (event.modifiers() & commandModifiers) != 0 && !isAltGraph(event);
}

}  // namespace

std::string gameKeysFor(const QKeyEvent& event) {
  if (isCommand(event)) return {};
  switch (event.key()) {
    case Qt::Key_Backspace: return std::string(1, kBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter: return std::string(1, kEnter);
    case Qt::Key_Escape: return std::string(1, kEscape);
    default: return gameKeysForText(event.text());
  }
}

std::string gameKeysForText(const QString& text) {
  std::string bytes;
  for (const char32_t character : text.toUcs4()) {
    if (isControlCharacter(character)) continue;
    if (const auto byte = unicodeToCp1252(character)) bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

}  // namespace corvane
