/*
 * Appends numbers to a growing string, fixed widths lowest byte first and varints seven bits a
 * byte.
 */
#include "replay/coding/ByteWriter.h"

namespace corvane {

void ByteWriter::little(std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) bytes_ += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void ByteWriter::varint(std::uint64_t value) {
  while (value >= 0x80) {
    bytes_ += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  bytes_ += static_cast<char>(value);
}

void ByteWriter::signedVarint(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  // Zigzag mapping, traced: -3 shifts to ...FFFA, and the xor with all ones gives 5; 3 shifts to
  // 6, and the xor with 0 keeps 6.
  varint((bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

}  // namespace corvane
