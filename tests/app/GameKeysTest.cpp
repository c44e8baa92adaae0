// A key press reaches the game as the Windows-1252 byte it types, and never
// when it is a menu command.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <cctype>
#include <ostream>
#include <string>

#include "app/GameKeys.h"

namespace corvane {
namespace {

struct KeyCase {
  const char* what;
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  std::string expected;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.what; }

// "a Latin-1 letter" becomes ALatin1Letter.
std::string testName(const ::testing::TestParamInfo<KeyCase>& info) {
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

TEST_P(GameKeys, TypesTheExpectedBytes) {
  const KeyCase& c = GetParam();
  const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
  EXPECT_EQ(gameKeysFor(event), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameKeys,
    ::testing::Values(
        KeyCase{"a letter", Qt::Key_A, Qt::NoModifier, "a", "a"},
        KeyCase{"a capital", Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        KeyCase{"a hyphen", Qt::Key_Minus, Qt::NoModifier, "-", "-"},
        KeyCase{"a Latin-1 letter", Qt::Key_Adiaeresis, Qt::NoModifier, QString(QChar(0xE4)), "\xE4"},
        KeyCase{"the euro sign", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)), "\x80"},
        KeyCase{"a character without a byte", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0416)), ""},
        KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", "\x08"},
        KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, "\r", "\x0D"},
        KeyCase{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", "\x0D"},
        KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", "\x1B"},
        KeyCase{"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03", ""},
        KeyCase{"Ctrl+L", Qt::Key_L, Qt::ControlModifier, "\x0c", ""},
        KeyCase{"Alt+G", Qt::Key_G, Qt::AltModifier, "g", ""},
        KeyCase{"Meta+A", Qt::Key_A, Qt::MetaModifier, "a", ""},
        KeyCase{"AltGr as Ctrl+Alt", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", "@"},
        KeyCase{"F2", Qt::Key_F2, Qt::NoModifier, "", ""},
        KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", ""},
        KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", ""},
        KeyCase{"an arrow", Qt::Key_Left, Qt::NoModifier, "", ""}),
    testName);

TEST(GameKeysForText, KeepsEveryComposedCharacterThatHasAByte) {
  EXPECT_EQ(gameKeysForText(QString::fromUtf8("é€Жa")), (std::string{'\xE9', '\x80', 'a'}));
}

}  // namespace
}  // namespace corvane
