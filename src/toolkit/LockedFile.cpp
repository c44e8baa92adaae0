#include "toolkit/LockedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <thread>

namespace corvane {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kMostLinks = 40;
constexpr auto kLockPoll = std::chrono::milliseconds(10);
constexpr const char* kBusy = "Another running game is holding it";
// A save's temporary file is named after its file, then ".new-" and six
// letters or digits.
constexpr std::string_view kTemporaryMark = ".new-";
constexpr std::size_t kTemporaryTail = 6;

std::string systemReason(int error) { return std::system_category().message(error); }

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// Follows the name's symbolic links as long as each is the player's own;
// the reason when one is not.
std::optional<std::string> followOwnLinks(fs::path& path) {
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return std::nullopt;
    if (link.st_uid != ::geteuid()) return "It is a symbolic link that belongs to another user";
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return error.message();
    path = folderOf(path) / target;
  }
  return systemReason(ELOOP);
}

// Opens the file itself, never a link. A missing file is created only then:
// in a shared sticky folder the system may refuse to create a file that
// exists and belongs to another user, though it may be opened.
int openFile(const fs::path& path, int access) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  const int fd = ::open(path.c_str(), (access & ~O_CREAT) | kFlags);
  if (fd >= 0 || errno != ENOENT || (access & O_CREAT) == 0) return fd;
  return ::open(path.c_str(), access | O_EXCL | kFlags, 0666);
}

bool isTemporaryOf(std::string_view entry, std::string_view name) {
  if (entry.size() != name.size() + kTemporaryMark.size() + kTemporaryTail) return false;
  if (!entry.starts_with(name) || entry.substr(name.size(), kTemporaryMark.size()) != kTemporaryMark) return false;
  const std::string_view tail = entry.substr(entry.size() - kTemporaryTail);
  return std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A folder the player may not change, or a sticky one that keeps another
// user's file in its place: the text can still go into the file itself.
bool folderRefuses(int error) { return error == EACCES || error == EPERM; }

// 0, or the error that stopped the write.
int writeAt(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Owner first: a change of owner clears the set-id bits that the mode then
// puts back.
void keepModeAndOwner(int fd, const struct stat& original) {
  if (::fchown(fd, original.st_uid, original.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), original.st_gid) != 0) {
    // Neither is the player's to give away: the new file stays the player's.
  }
  ::fchmod(fd, original.st_mode & 07777);
}

// After a rename the folder holds the new name only once it is synced. The
// new text is in place whatever the sync says, so a failure is not reported.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A temporary file beside a file, removed unless it took the file's place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& file) : name_(file.string() + std::string(kTemporaryMark) + "XXXXXX") {
    fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
    if (fd_ < 0) error_ = errno;
  }
  ~TemporaryFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    if (!placed_) ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  // 0 once made or put in place, else the error that prevented it.
  int error() const { return error_; }

  bool placeAt(const fs::path& file) {
    placed_ = ::rename(name_.c_str(), file.c_str()) == 0;
    if (!placed_) error_ = errno;
    return placed_;
  }

 private:
  std::string name_;
  int fd_ = -1;
  int error_ = 0;
  bool placed_ = false;
};

}  // namespace

LockedFile::~LockedFile() { close(); }

void LockedFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  locked_ = false;
}

FileProblem LockedFile::problem(const std::string& reason) const { return {path_.string(), reason}; }

std::optional<FileProblem> LockedFile::openToRead(const fs::path& path, std::chrono::milliseconds patience) {
  return open(path, O_RDONLY, LOCK_SH, patience);
}

std::optional<FileProblem> LockedFile::openToChange(const fs::path& path, std::chrono::milliseconds patience) {
  return open(path, O_RDWR | O_CREAT, LOCK_EX, patience);
}

std::optional<FileProblem> LockedFile::open(const fs::path& path, int access, int lockKind,
                                            std::chrono::milliseconds patience) {
  close();
  path_ = path;
  const auto deadline = Clock::now() + patience;
  for (;;) {
    target_ = path;
    if (auto refusal = followOwnLinks(target_)) return problem(*refusal);
    fd_ = openFile(target_, access);
    if (fd_ < 0) {
      const int error = errno;
      // A link put in the file's place, or a file made there, meanwhile is
      // looked at again.
      if ((error == ELOOP || error == EEXIST) && Clock::now() < deadline) continue;
      if (error == ENOENT && (access & O_CREAT) == 0) return std::nullopt;
      return problem(systemReason(error));
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
      const int error = errno;
      close();
      return problem(systemReason(error));
    }
    if (!S_ISREG(info.st_mode)) {
      close();
      return problem(S_ISDIR(info.st_mode) ? systemReason(EISDIR) : "It is not a regular file");
    }
    if (auto refusal = lock(lockKind, deadline)) {
      close();
      return problem(*refusal);
    }
    if (stillNamed()) return std::nullopt;
    // Another game put a new file in its place while this one waited for
    // the lock: the new file is the one to use.
    close();
    if (Clock::now() >= deadline) return problem(kBusy);
  }
}

std::optional<std::string> LockedFile::lock(int lockKind, Clock::time_point deadline) {
  for (;;) {
    if (::flock(fd_, lockKind | LOCK_NB) == 0) {
      locked_ = true;
      return std::nullopt;
    }
    const int error = errno;
    if (error == EINTR) continue;
    // The file system keeps no locks: the file is used without one.
    if (error == ENOLCK || error == EOPNOTSUPP || error == EINVAL) return std::nullopt;
    if (error != EWOULDBLOCK) return systemReason(error);
    if (Clock::now() >= deadline) return kBusy;
    std::this_thread::sleep_for(kLockPoll);
  }
}

bool LockedFile::stillNamed() const {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd_, &opened) == 0 && ::lstat(target_.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

std::optional<FileProblem> LockedFile::read(std::string& bytes) const {
  bytes.clear();
  std::array<char, 1 << 16> chunk;
  for (;;) {
    const ssize_t n = ::pread(fd_, chunk.data(), chunk.size(), static_cast<off_t>(bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return problem(systemReason(errno));
    if (n == 0) return std::nullopt;
    bytes.append(chunk.data(), static_cast<std::size_t>(n));
  }
}

std::optional<FileProblem> LockedFile::replace(const std::string& bytes) {
  struct stat original {};
  if (::fstat(fd_, &original) != 0) return problem(systemReason(errno));
  if (locked_) removeLeftTemporaries();

  TemporaryFile temporary(target_);
  if (temporary.fd() < 0) {
    if (folderRefuses(temporary.error())) return writeInPlace(bytes);
    return problem(systemReason(temporary.error()));
  }
  keepModeAndOwner(temporary.fd(), original);
  if (const int error = writeAt(temporary.fd(), bytes); error != 0) return problem(systemReason(error));
  if (::fsync(temporary.fd()) != 0) return problem(systemReason(errno));
  if (!temporary.placeAt(target_)) {
    if (folderRefuses(temporary.error())) return writeInPlace(bytes);
    return problem(systemReason(temporary.error()));
  }
  syncFolder(folderOf(target_));
  return std::nullopt;
}

// Only the game holding the lock writes, so every temporary file found
// then was left by a game killed while saving.
void LockedFile::removeLeftTemporaries() const {
  const std::string name = target_.filename().string();
  std::error_code error;
  for (fs::directory_iterator entry(folderOf(target_), error), end; !error && entry != end;
       entry.increment(error)) {
    if (isTemporaryOf(entry->path().filename().string(), name)) ::unlink(entry->path().c_str());
  }
}

// Room for the text is taken first, so a full disk stops the write before
// the old text is touched.
std::optional<FileProblem> LockedFile::writeInPlace(const std::string& bytes) {
  const auto size = static_cast<off_t>(bytes.size());
  if (size > 0 && ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP) {
    return problem(systemReason(errno));
  }
  if (const int error = writeAt(fd_, bytes); error != 0) return problem(systemReason(error));
  if (::ftruncate(fd_, size) != 0 || ::fsync(fd_) != 0) return problem(systemReason(errno));
  return std::nullopt;
}

}  // namespace corvane
