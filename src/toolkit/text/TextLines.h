#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Splits 8-bit text into lines: CR, LF and CR LF each end a line (LF CR is
// two line ends), a line end at the very end adds no empty line, and a NUL
// byte ends the text.
std::vector<std::string> splitTextLines(std::string_view bytes);

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// The file's lines by the rules of splitTextLines, or nothing when it
// cannot be read.
std::optional<std::vector<std::string>> loadTextLines(const std::filesystem::path& path);

// The text of these lines, each followed by CR LF, as the game writes it.
std::string joinTextLines(const std::vector<std::string>& lines);

}  // namespace corvane
