#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// Builds little-endian binary data, whatever the host.
class ByteWriter {
 public:
  void u8(std::uint8_t value) { bytes_ += static_cast<char>(value); }
  void u16(std::uint16_t value) { little(value, 2); }
  void u32(std::uint32_t value) { little(value, 4); }
  void u64(std::uint64_t value) { little(value, 8); }
  // Seven bits a byte, lowest first; the top bit says more follow.
  void varint(std::uint64_t value);
  // A signed number as a varint: 0, -1, 1, -2 ... become 0, 1, 2, 3 ...
  void signedVarint(std::int64_t value);
  void bytes(std::string_view data) { bytes_ += data; }

  const std::string& data() const { return bytes_; }

 private:
  void little(std::uint64_t value, int count);

  std::string bytes_;
};

}  // namespace corvane
