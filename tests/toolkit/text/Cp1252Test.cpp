// Every byte of the game's code page maps to one Unicode character and back,
// and characters the code page lacks are refused.
#include "toolkit/text/Cp1252.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Cp1252, EveryDefinedByteRoundTrips) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t unicode = cp1252ToUnicode(static_cast<unsigned char>(byte));
    const auto back = unicodeToCp1252(unicode);
    ASSERT_TRUE(back.has_value()) << byte;
    EXPECT_EQ(*back, byte);
  }
}

TEST(Cp1252, MapsTheCharactersPlayersType) {
  EXPECT_EQ(unicodeToCp1252(U'é'), 0xE9);
  EXPECT_EQ(unicodeToCp1252(U'ß'), 0xDF);
  EXPECT_EQ(unicodeToCp1252(U'€'), 0x80);
  EXPECT_EQ(unicodeToCp1252(U'œ'), 0x9C);
  EXPECT_EQ(cp1252ToUnicode(0x80), U'€');
  EXPECT_FALSE(unicodeToCp1252(U'ł').has_value());
  EXPECT_FALSE(unicodeToCp1252(U'中').has_value());
}

TEST(Cp1252, WholeTextsBothWays) {
  EXPECT_EQ(utf8FromCp1252("caf\xE9 \x80"), "café €");
  EXPECT_EQ(cp1252FromUtf8("café €"), "caf\xE9 \x80");
  EXPECT_EQ(cp1252FromUtf8("Zoë"), "Zo\xEB");
  EXPECT_FALSE(cp1252FromUtf8("Łucja").has_value());
  EXPECT_FALSE(cp1252FromUtf8("Ярина").has_value());
}

}  // namespace
}  // namespace corvane
