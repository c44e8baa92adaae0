// The replay file's numbers: little-endian fixed widths and varints, read
// back exactly, and a reader that fails for good on bytes that run out or a
// varint beyond 64 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "replay/coding/ByteReader.h"
#include "replay/coding/ByteWriter.h"

namespace corvane {
namespace {

// Varints carry 7 bits a byte, lowest first, with the top bit set on every byte but the last. For
// 300 = 0b100101100 that gives 0x2C|0x80 = 0xAC, then 300>>7 = 2. The largest value takes ten
// bytes: nine full ones for 63 bits and 0x01 for the last bit.
TEST(ByteCoding, VarintsHaveTheirKnownBytes) {
  struct Case {
    std::uint64_t value;
    std::string bytes;
  };
  const Case cases[] = {
      {0, std::string(1, '\0')},
      {127, "\x7F"},
      {128, "\x80\x01"},
      {300, "\xAC\x02"},
      {std::numeric_limits<std::uint64_t>::max(), "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"},
  };
  for (const Case& c : cases) {
    ByteWriter out;
    out.varint(c.value);
    EXPECT_EQ(out.data(), c.bytes) << c.value;
    ByteReader in(out.data());
    EXPECT_EQ(in.varint(), c.value);
    EXPECT_TRUE(in.ok() && in.atEnd());
  }
}

// The signed mapping interleaves signs, so 0, -1, 1, -2 become 0, 1, 2, 3. That puts -64 at 127 in
// one byte, while 64 becomes 128 and needs two.
TEST(ByteCoding, SignedVarintsKeepSmallNumbersShort) {
  struct Case {
    std::int64_t value;
    std::string bytes;
  };
  const Case cases[] = {
      {0, std::string(1, '\0')}, {-1, "\x01"}, {1, "\x02"}, {-64, "\x7F"}, {64, "\x80\x01"},
  };
  for (const Case& c : cases) {
    ByteWriter out;
    out.signedVarint(c.value);
    EXPECT_EQ(out.data(), c.bytes) << c.value;
  }
  // The extremes and a large negative value are checked by round trip alone, with no fixed bytes.
  for (const std::int64_t value : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                                   std::int64_t{-123456789}}) {
    ByteWriter out;
    out.signedVarint(value);
    ByteReader in(out.data());
    EXPECT_EQ(in.signedVarint(), value);
    EXPECT_TRUE(in.ok());
  }
}

TEST(ByteCoding, FixedWidthsAreLittleEndian) {
  ByteWriter out;
  out.u16(0x0102);
  out.u32(0x03040506);
  out.u64(0x0708090A0B0C0D0E);
  EXPECT_EQ(out.data(), "\x02\x01\x06\x05\x04\x03\x0E\x0D\x0C\x0B\x0A\x09\x08\x07");
  ByteReader in(out.data());
  EXPECT_EQ(in.u16(), 0x0102);
  EXPECT_EQ(in.u32(), 0x03040506u);
  EXPECT_EQ(in.u64(), 0x0708090A0B0C0D0Eu);
  EXPECT_TRUE(in.ok() && in.atEnd());
}

// Eleven continuation bytes run past the ten a 64-bit value can use, and 0x02 in the tenth byte
// would set bit 64.
TEST(ByteCoding, AReaderFailsForGoodOnBadBytes) {
  const std::string cases[] = {
      std::string(11, '\x80'),                            // a varint that never ends
      "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x02",         // 65 bits
      "\x80",                                             // cut short
  };
  for (const std::string& bytes : cases) {
    ByteReader in(bytes);
    EXPECT_EQ(in.varint(), 0u);
    EXPECT_FALSE(in.ok());
  }
  // After a short read fails, later reads return zero or empty even though bytes are left.
  ByteReader in("\x01\x02\x03");
  EXPECT_EQ(in.u32(), 0u) << "four bytes asked, three there";
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(in.u8(), 0) << "a failed reader stays failed";
  EXPECT_EQ(in.bytes(1), "");
}

}  // namespace
}  // namespace corvane
