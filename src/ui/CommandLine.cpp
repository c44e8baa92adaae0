#include "ui/CommandLine.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace corvane {

namespace {

// Digits only: no sign, no blanks, nothing after the number.
std::optional<std::uint64_t> parseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

// The first fault is the one worth telling.
void fail(CommandLine& line, std::string message) {
  if (line.error.empty()) line.error = std::move(message);
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help") {
      line.showHelp = true;
    } else if (argument == "--version") {
      line.showVersion = true;
    } else if (argument == "--data-folder") {
      line.useDataFolder = true;
    } else if (argument == "--seed") {
      if (i + 1 == arguments.size()) {
        fail(line, "--seed needs a number");
        continue;
      }
      const std::string_view value = arguments[++i];
      line.seed = parseSeed(value);
      if (!line.seed) fail(line, "--seed takes a whole number from 0 to 18446744073709551615, not \"" + std::string(value) + "\"");
    }
  }
  return line;
}

}  // namespace corvane
