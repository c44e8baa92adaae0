#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace corvane {

// Why a file could not be read or written: the path it was asked under and
// the system's reason.
struct FileProblem {
  std::string path;
  std::string reason;

  bool operator==(const FileProblem&) const = default;
};

// A small file that several running games share, such as the high scores.
// While open it is held under its lock, so a game reads and changes it as
// no other game is changing it; where the file system keeps no locks it is
// opened all the same.
//
// A name that is a symbolic link is followed only when the link is the
// player's own: in a shared folder anyone could plant one that leads to
// another player's files.
class LockedFile {
 public:
  // How long to wait for another game to let go of the file.
  static constexpr std::chrono::milliseconds kPatience{2000};

  LockedFile() = default;
  ~LockedFile();
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  // Opens the file to read it, under a lock that other readers share. A
  // missing file is no problem: the file then stays closed.
  std::optional<FileProblem> openToRead(const std::filesystem::path& path,
                                        std::chrono::milliseconds patience = kPatience);
  // Opens the file to change it, under a lock of its own, creating it (with
  // the mode the umask leaves) when it is missing. A file the player may not
  // both read and write is not opened.
  std::optional<FileProblem> openToChange(const std::filesystem::path& path,
                                          std::chrono::milliseconds patience = kPatience);

  bool isOpen() const { return fd_ >= 0; }
  // False where the file system refuses locks.
  bool isLocked() const { return locked_; }

  // The whole content of the open file.
  std::optional<FileProblem> read(std::string& bytes) const;

  // Replaces the content of a file opened to change, as a careful editor
  // does: the new text goes to a temporary file beside the file, with the
  // file's mode and, where the system allows, its owner and group; the
  // temporary file then takes the file's place in one step and the folder
  // is synced, so a kill at any point leaves the old text or the new one.
  // Where no temporary file can be made or put in place (a folder the
  // player cannot write, or a sticky one) the text is written into the file
  // itself. Under the lock, temporary files that an earlier killed game
  // left beside the file are removed first.
  std::optional<FileProblem> replace(const std::string& bytes);

 private:
  std::optional<FileProblem> open(const std::filesystem::path& path, int access, int lockKind,
                                  std::chrono::milliseconds patience);
  std::optional<std::string> lock(int lockKind, std::chrono::steady_clock::time_point deadline);
  bool stillNamed() const;
  void removeLeftTemporaries() const;
  std::optional<FileProblem> writeInPlace(const std::string& bytes);
  FileProblem problem(const std::string& reason) const;
  void close();

  int fd_ = -1;
  bool locked_ = false;
  // The name as asked for, and the file it leads to.
  std::filesystem::path path_;
  std::filesystem::path target_;
};

}  // namespace corvane
