#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// zlib's deflate stream, at its best compression.
std::string compressed(std::string_view bytes);
// The bytes a zlib stream holds when they are exactly rawSize long; nothing
// for a damaged stream, one of another length, or a rawSize that this much
// compressed data cannot hold (deflate packs at most 1032 to 1), so a file
// never makes the reader allocate beyond what its own size allows.
std::optional<std::string> decompressed(std::string_view stream, std::size_t rawSize);

// The CRC-32 of the bytes, as zlib and PNG compute it.
std::uint32_t crc32Of(std::string_view bytes);

}  // namespace corvane
