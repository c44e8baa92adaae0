// A key press reaches the game as the characters it types, in any alphabet,
// and never when it is a menu command, whatever the keyboard layout.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <cctype>
#include <ostream>
#include <string>

#include "app/GameKeys.h"

namespace corvane {
namespace {

// what names the case, both in messages and in its test name. key, modifiers and text build the
// event. expected is what gameKeysFor must return, and it is empty when the press gives the game
// nothing.
struct KeyCase {
  const char* what;
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  std::u32string expected;
};

// gtest prints a case by its description instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.what; }

// "a Latin-1 letter" becomes ALatin1Letter.
std::string testName(const ::testing::TestParamInfo<KeyCase>& info) {
  // Each run of characters that are not letters or digits is dropped and capitalises the next one,
  // giving unique alphanumeric names such as CtrlCOnACyrillicLayout. The cast to unsigned char
  // keeps each byte in the range that isalnum and toupper accept.
  std::string name;
  bool upper = true;
  for (const char* p = info.param.what; *p != '\0'; ++p) {
    if (!std::isalnum(static_cast<unsigned char>(*p))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
    upper = false;
  }
  return name;
}

class GameKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GameKeys, TypesTheExpectedCharacters) {
  const KeyCase& c = GetParam();
  const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
  EXPECT_EQ(gameKeysFor(event), c.expected) << c.what;
}

// Control, Alt alone or Meta makes a press a command, with no text, even on a Cyrillic layout.
// Ctrl and Alt together count as AltGr and type. Backspace, both Enters and Escape reach the game
// as control characters; Tab, Delete, arrows and F2 do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameKeys,
    ::testing::Values(
        KeyCase{"a letter", Qt::Key_A, Qt::NoModifier, "a", U"a"},
        KeyCase{"a capital", Qt::Key_A, Qt::ShiftModifier, "A", U"A"},
        KeyCase{"a hyphen", Qt::Key_Minus, Qt::NoModifier, "-", U"-"},
        KeyCase{"a Latin-1 letter", Qt::Key_Adiaeresis, Qt::NoModifier, QString(QChar(0xE4)), U"ä"},
        KeyCase{"the euro sign", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)), U"€"},
        KeyCase{"a Cyrillic letter", 0x0416, Qt::NoModifier, QString(QChar(0x0416)), U"Ж"},
        KeyCase{"a Greek capital", 0x03A9, Qt::ShiftModifier, QString(QChar(0x03A9)), U"Ω"},
        KeyCase{"a Polish letter by AltGr", Qt::Key_unknown, Qt::ControlModifier | Qt::AltModifier,
                QString(QChar(0x0142)), U"ł"},
        KeyCase{"Ctrl+C on a Cyrillic layout", 0x0421, Qt::ControlModifier, "\x03", U""},
        KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", U"\x08"},
        KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, "\r", U"\x0D"},
        KeyCase{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", U"\x0D"},
        KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", U"\x1B"},
        KeyCase{"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03", U""},
        KeyCase{"Ctrl+L", Qt::Key_L, Qt::ControlModifier, "\x0c", U""},
        KeyCase{"Alt+G", Qt::Key_G, Qt::AltModifier, "g", U""},
        KeyCase{"Meta+A", Qt::Key_A, Qt::MetaModifier, "a", U""},
        KeyCase{"AltGr as Ctrl+Alt", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", U"@"},
        KeyCase{"F2", Qt::Key_F2, Qt::NoModifier, "", U""},
        KeyCase{"F2 on a Greek layout", Qt::Key_F2, Qt::NoModifier, "", U""},
        KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", U""},
        KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", U""},
        KeyCase{"an arrow", Qt::Key_Left, Qt::NoModifier, "", U""}),
    testName);

// The committed text is composed (e and U+0301 become é). Tab and U+0085 are dropped. A character
// beyond U+FFFF comes out as one code point, not two UTF-16 halves.
TEST(GameKeysForText, KeepsEveryCharacterComposed) {
  EXPECT_EQ(gameKeysForText(QString::fromUtf8("é€Жa")), U"é€Жa");
  EXPECT_EQ(gameKeysForText(QString::fromUtf8("e\u0301z\u0307")), U"éż");
  EXPECT_EQ(gameKeysForText(QString::fromUtf8("a\tb\u0085")), U"ab");
  EXPECT_EQ(gameKeysForText(QString::fromUtf8("\U00010330")), U"\U00010330");
}

}  // namespace
}  // namespace corvane
