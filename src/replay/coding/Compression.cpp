/*
 * Wraps zlib in three calls. compressed deflates a whole buffer in one pass. decompressed inflates
 * into a buffer of the promised size and takes only a stream that fills it exactly. crc32Of
 * checksums bytes.
 */
#include "replay/coding/Compression.h"

#include <zlib.h>

#include <new>

namespace corvane {

namespace {

// deflate's best case, plus room for a stream's header and trailer.
constexpr std::size_t kMostExpansion = 1032;
constexpr std::size_t kStreamOverhead = 64;

const Bytef* input(std::string_view bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

}  // namespace

std::string compressed(std::string_view bytes) {
  // compressBound is the most compress2 can write, so a single call has room; afterwards size
  // holds the real length used by the resize.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, input(bytes), static_cast<uLong>(bytes.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::bad_alloc();
  }
  out.resize(size);
  return out;
}

std::optional<std::string> decompressed(std::string_view stream, std::size_t rawSize) {
  // Example: 10 compressed bytes allow at most 10 * 1032 + 64 = 10384 raw bytes; a larger claim is
  // refused before the output buffer is allocated.
  if (rawSize > stream.size() * kMostExpansion + kStreamOverhead) return std::nullopt;
  std::string out(rawSize, '\0');
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  z.next_in = const_cast<Bytef*>(input(stream));
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(rawSize);
  const int result = inflate(&z, Z_FINISH);
  // Needs the stream's end, every output byte filled and no input left over, so a short stream, a
  // longer one or trailing bytes all fail.
  const bool whole = result == Z_STREAM_END && z.avail_out == 0 && z.avail_in == 0;
  // Frees zlib's state before either return.
  inflateEnd(&z);
  if (!whole) return std::nullopt;
  return out;
}

std::uint32_t crc32Of(std::string_view bytes) {
  return static_cast<std::uint32_t>(::crc32(0L, input(bytes), static_cast<uInt>(bytes.size())));
}

}  // namespace corvane
