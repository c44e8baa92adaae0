#include "ChildProcess.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <stdexcept>

namespace corvane::testing {

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
constexpr int kDropFailed = 97;

// The test's ends of the pipes to every child still running, which a newer
// child must not hold open: an older child would never see its pipe end.
std::vector<int>& testEnds() {
  static std::vector<int> ends;
  return ends;
}

bool writeAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool readAll(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void becomePlayer() {
  if (!runningAsRoot()) return;
  if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0) ::_exit(kDropFailed);
}

// The child's life: one step for each byte the test sends, until the steps
// or the test's pipe end. It leaves without running the test's exit code.
[[noreturn]] void serve(const std::vector<ChildSteps::Step>& steps, int commands, int answers) {
  for (const auto& step : steps) {
    char go = 0;
    if (!readAll(commands, &go, 1)) ::_exit(0);
    std::string answer;
    try {
      answer = step();
    } catch (const std::exception& error) {
      answer = std::string("exception: ") + error.what();
    }
    const auto size = static_cast<std::uint32_t>(answer.size());
    if (!writeAll(answers, &size, sizeof size) || !writeAll(answers, answer.data(), answer.size())) ::_exit(1);
  }
  ::_exit(0);
}

}  // namespace

bool runningAsRoot() { return ::geteuid() == 0; }
uid_t playerUid() { return runningAsRoot() ? kNobody : ::geteuid(); }
gid_t playerGid() { return runningAsRoot() ? kNoGroup : ::getegid(); }

ChildSteps::ChildSteps(std::vector<Step> steps, RunAs who) {
  int commands[2];
  int answers[2];
  if (::pipe(commands) != 0 || ::pipe(answers) != 0) throw std::runtime_error("no pipe for a child process");
  // A child that ended early must not end the test with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("no child process");
  if (pid_ == 0) {
    for (const int end : testEnds()) ::close(end);
    ::close(commands[1]);
    ::close(answers[0]);
    if (who == RunAs::Player) becomePlayer();
    serve(steps, commands[0], answers[1]);
  }
  ::close(commands[0]);
  ::close(answers[1]);
  toChild_ = commands[1];
  fromChild_ = answers[0];
  testEnds().push_back(toChild_);
  testEnds().push_back(fromChild_);
}

ChildSteps::~ChildSteps() {
  std::erase_if(testEnds(), [this](int end) { return end == toChild_ || end == fromChild_; });
  ::close(toChild_);
  ::close(fromChild_);
  int status = 0;
  ::waitpid(pid_, &status, 0);
}

void ChildSteps::start() {
  const char go = 1;
  if (!writeAll(toChild_, &go, 1)) throw std::runtime_error("the child process is gone");
}

std::string ChildSteps::finish() {
  std::uint32_t size = 0;
  if (!readAll(fromChild_, &size, sizeof size)) throw std::runtime_error("the child process ended early");
  std::string answer(size, '\0');
  if (!readAll(fromChild_, answer.data(), size)) throw std::runtime_error("the child process ended early");
  return answer;
}

std::string runInChild(const ChildSteps::Step& work, RunAs who) { return ChildSteps({work}, who).run(); }

}  // namespace corvane::testing
