/*
 * Turns program arguments into a CommandLine, keeping only the first error; unknown arguments are
 * ignored, and a repeated option overwrites the earlier value.
 */
#include "ui/CommandLine.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "ui/Zoom.h"

namespace corvane {

namespace {

// Digits only: no sign, no blanks, nothing after the number.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The empty test comes first so front() is never read on empty text; from_chars stops early on
  // "12x" and takes a minus for int, hence both later tests.
  if (text.empty() || error != std::errc() || stop != end || text.front() == '-') return std::nullopt;
  return number;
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
      // A trailing --seed records the error and leaves seed empty.
      if (i + 1 == arguments.size()) {
        fail(line, "--seed needs a number");
        continue;
      }
      const std::string_view value = arguments[++i];
      line.seed = parseNumber<std::uint64_t>(value);
      // A value past the largest 64-bit number is out of range for from_chars and lands here like
      // any non-number.
      if (!line.seed) fail(line, "--seed takes a whole number from 0 to 18446744073709551615, not \"" + std::string(value) + "\"");
    } else if (argument == "--zoom") {
      // A missing value reads as empty text, which fails the parse and gives the zoom error.
      const std::string_view value = i + 1 < arguments.size() ? arguments[++i] : "";
      line.zoom = parseNumber<int>(value);
      if (!line.zoom || *line.zoom < kSmallestZoom || *line.zoom > kLargestZoom) {
        // A number outside the zoom range is dropped, so zoom holds a value only when it is valid.
        line.zoom.reset();
        fail(line, "--zoom takes 1, 2 or 3");
      }
    }
  }
  return line;
}

}  // namespace corvane
