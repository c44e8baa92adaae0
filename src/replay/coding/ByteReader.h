#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvane {

// Reads little-endian binary data that may be short or hostile: a read past
// the end, or a varint longer than 64 bits, fails the reader for good and
// gives 0 or nothing, so a caller checks ok() once at the end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::uint8_t u8() { return static_cast<std::uint8_t>(little(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(little(2)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
  std::uint64_t u64() { return little(8); }
  std::uint64_t varint();
  std::int64_t signedVarint();
  // The next count bytes, a view into the input; empty when fewer are left.
  std::string_view bytes(std::size_t count);

  bool ok() const { return ok_; }
  std::size_t left() const { return bytes_.size() - position_; }
  bool atEnd() const { return position_ == bytes_.size(); }
  // Makes the reader fail, for a value it read that cannot be.
  void fail() { ok_ = false; }

 private:
  std::uint64_t little(int count);

  std::string_view bytes_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace corvane
