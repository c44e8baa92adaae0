#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace corvane {

// What the player asked for on the command line. Qt's own options
// (-platform, -style ...) are accepted and left to Qt; any other option, a
// missing or bad value, or an argument that is no option, is an error.
struct CommandLine {
  bool showHelp = false;
  bool showVersion = false;
  // A fixed seed for the random generator, so a game can be played again.
  std::optional<std::uint64_t> seed;
  // The zoom to start with, 1 to 3; without it the screen decides.
  std::optional<int> zoom;
  // Work in the player's own data folder instead of the current directory.
  bool useDataFolder = false;
  // Write the history of games as CSV into this folder, with no window.
  std::optional<std::string> exportHistoryFolder;
  // A replay file to check without a window.
  std::string verifyFile;
  // A replay file to watch once the window is up.
  std::string replayFile;
  // A word file for this run only, made absolute before the game changes
  // folder.
  std::optional<std::filesystem::path> words;
  // Why the line cannot be used; empty when it can.
  std::string error;
};

// Reads the arguments after the program's name. Needs no display and no
// application object.
CommandLine parseCommandLine(std::span<const char* const> arguments);

}  // namespace corvane
