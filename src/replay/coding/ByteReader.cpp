/*
 * Decodes little-endian integers, varints and byte runs from a buffer. One failure turns the
 * reader failed for good: from then on every read gives 0 or nothing and leaves the position where
 * it was.
 */
#include "replay/coding/ByteReader.h"

namespace corvane {

std::uint64_t ByteReader::little(int count) {
  // With too few bytes left, nothing is consumed.
  if (!ok_ || left() < static_cast<std::size_t>(count)) {
    ok_ = false;
    return 0;
  }
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) {
    // For example, bytes 0x34 and 0x12 with count 2 give 0x1234.
    value |= std::uint64_t{static_cast<unsigned char>(bytes_[position_++])} << (8 * i);
  }
  return value;
}

std::uint64_t ByteReader::varint() {
  std::uint64_t value = 0;
  // Seven bits per byte, low bits first, with the top bit meaning "more". The tenth byte is the
  // one at shift 63.
  for (int shift = 0; shift < 64; shift += 7) {
    const std::uint8_t byte = u8();
    if (!ok_) return 0;
    const std::uint64_t part = byte & 0x7F;
    // The tenth byte may hold only the top bit of 64.
    if (shift == 63 && part > 1) break;
    value |= part << shift;
    if ((byte & 0x80) == 0) return value;
  }
  // The tenth byte still had its top bit set.
  ok_ = false;
  return 0;
}

std::int64_t ByteReader::signedVarint() {
  const std::uint64_t bits = varint();
  // Zigzag decoding: 4 gives 2, 3 gives -2, and 1 gives -1.
  return static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
}

std::string_view ByteReader::bytes(std::size_t count) {
  // With too few bytes left, nothing is consumed and an empty view is returned.
  if (!ok_ || left() < count) {
    ok_ = false;
    return {};
  }
  const std::string_view part = bytes_.substr(position_, count);
  position_ += count;
  return part;
}

}  // namespace corvane
