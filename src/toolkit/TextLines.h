#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Raised when a text file cannot be written; the message is the one shown to
// the player.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Splits 8-bit text into lines: CR, LF and CR LF each end a line (LF CR is
// two line ends), a line end at the very end adds no empty line, and a NUL
// byte ends the text.
std::vector<std::string> splitTextLines(std::string_view bytes);

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// The file's lines by the rules of splitTextLines, or nothing when it
// cannot be read.
std::optional<std::vector<std::string>> loadTextLines(const std::filesystem::path& path);

// Writes each line followed by CR LF. The text goes to a temporary file
// beside the target, which then replaces it in one step, so a failed write
// leaves the previous file whole. Throws FileWriteError
// ("Cannot create file <name>") when that is not possible.
void saveTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace corvane
