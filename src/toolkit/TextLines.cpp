/*
 * Reads a file whole and splits it into lines at CR, LF or CRLF, and writes lines back with CRLF
 * endings through a temporary file renamed over the target. Bytes are never decoded; a failed read
 * gives nothing, a failed write throws FileWriteError.
 */
#include "toolkit/TextLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace corvane {

std::vector<std::string> splitTextLines(std::string_view bytes) {
  const auto nul = bytes.find('\0');
  // Everything from the first NUL on is dropped: "ab\0cd" gives one line, "ab".
  if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);

  const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
  std::vector<std::string> lines;
  // Counting first spares a large word file the vector's regrowth.
  lines.reserve(static_cast<std::size_t>(std::count_if(bytes.begin(), bytes.end(), isLineEnd)) + 1);
  auto start = bytes.begin();
  // Empty input yields no lines and a final line end adds no empty line, while a CR directly
  // followed by LF counts as one line end: "a\r\n\nb" gives "a", "", "b".
  while (start != bytes.end()) {
    const auto end = std::find_if(start, bytes.end(), isLineEnd);
    lines.emplace_back(start, end);
    if (end == bytes.end()) break;
    start = end + 1;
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
  if (!noSize) bytes.reserve(size);
  std::array<char, 1 << 16> chunk;
  // The last, partial chunk fails the read yet leaves its count in gcount, so it is still
  // appended.
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  }
  // End of file sets failbit, which is expected here; only badbit counts as a failed read.
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::string>> loadTextLines(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return splitTextLines(*bytes);
}

namespace {

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void saveTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }

  const std::string failure = "Cannot create file " + path.string();
  std::filesystem::path temp = path;
  temp += ".new-XXXXXX";
  std::string pattern = temp.string();
  // mkstemp fills in the XXXXXX in place, so pattern then names the temporary file.
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw FileWriteError(failure);

  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  std::error_code renameError;
  if (written && closed) std::filesystem::rename(pattern, path, renameError);
  // Any failure in writing, syncing, closing or renaming removes the temporary and leaves the
  // target as it was.
  if (!written || !closed || renameError) {
    std::error_code ignored;
    std::filesystem::remove(pattern, ignored);
    throw FileWriteError(failure);
  }
}

}  // namespace corvane
