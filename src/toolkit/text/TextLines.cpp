/*
 * Reads files as raw bytes and splits or joins lines with no character decoding; loadTextLines is
 * readFileBytes then splitTextLines, and joinTextLines writes the CR LF form that splitTextLines
 * reads back.
 */
#include "toolkit/text/TextLines.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace corvane {

std::vector<std::string> splitTextLines(std::string_view bytes) {
  const auto nul = bytes.find('\0');
  // Everything after the first NUL is dropped, line ends included.
  if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);

  const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
  std::vector<std::string> lines;
  // Counting first spares a large word file the vector's regrowth.
  lines.reserve(static_cast<std::size_t>(std::count_if(bytes.begin(), bytes.end(), isLineEnd)) + 1);
  auto start = bytes.begin();
  while (start != bytes.end()) {
    const auto end = std::find_if(start, bytes.end(), isLineEnd);
    // Two ends in a row, as in "a\n\nb", still yield an empty line between them.
    lines.emplace_back(start, end);
    if (end == bytes.end()) break;
    start = end + 1;
    // CR then LF is one end: "a\r\nb" gives a and b, while "a\n\rb" gives a, an empty line and b.
    if (*end == '\r' && start != bytes.end() && *start == '\n') ++start;
  }
  return lines;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  std::error_code noSize;
  const auto size = std::filesystem::file_size(path, noSize);
  // The size is only a reservation hint; failing to learn it changes nothing else.
  if (!noSize) bytes.reserve(size);
  std::array<char, 1 << 16> chunk;
  // The last read hits end of file and fails yet may have filled part of the chunk, hence the
  // gcount test.
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  }
  // Only bad counts: reaching end of file sets failbit, which is the normal way out of the loop.
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::string>> loadTextLines(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return splitTextLines(*bytes);
}

std::string joinTextLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace corvane
