/*
 * Runs a private PulseAudio daemon and a parec recorder as child processes, so tests can play into
 * a null sink and read back what it rendered. spawn forks, sends the child's output to files,
 * drops to the player's ids under root and runs the program with only the environment it is given.
 * SoundServer owns a temporary folder handed to the player's user, where start launches the daemon
 * and polls its socket. stop and kill end it and delete the socket file, so a later start listens
 * on the same path. A pid_ of -1 marks no child, so each end may be called twice.
 */
#include "SoundServer.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "ChildProcess.h"

namespace corvane::testing {

namespace {

using namespace std::chrono_literals;

// Status a forked child exits with when its setup or exec fails; it leaves through _exit so the
// copy of the test's process runs no destructors or atexit handlers.
constexpr int kExecFailed = 127;

void redirect(int stream, const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::dup2(fd, stream) < 0) ::_exit(kExecFailed);
}

// Runs the program with its output and messages in these files, as the
// player when asked; the child never comes back into the test.
pid_t spawn(const std::vector<std::string>& arguments, const std::string& output, const std::string& messages,
            bool asPlayer, const std::vector<std::string>& environment) {
  const pid_t pid = ::fork();
  // The parent returns here with the child's pid, or -1 if fork failed; only the child goes on.
  if (pid != 0) return pid;
  redirect(STDOUT_FILENO, output);
  redirect(STDERR_FILENO, messages);
  // Standard input comes from /dev/null so the child can never wait on the test's terminal.
  const int nothing = ::open("/dev/null", O_RDONLY);
  ::dup2(nothing, STDIN_FILENO);
  // Groups and gid are dropped before the uid, because once setuid leaves root the process may no
  // longer change them.
  if (asPlayer && runningAsRoot() &&
      (::setgroups(0, nullptr) != 0 || ::setgid(playerGid()) != 0 || ::setuid(playerUid()) != 0))
    ::_exit(kExecFailed);
  // The pointers point into the child's own copy of the strings, which lasts until exec replaces
  // the process; both arrays end in the null that execvpe needs.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  ::execvpe(argv[0], argv.data(), envp.data());
  ::_exit(kExecFailed);
}

// Waits after the signal so the child is reaped and gone before a restart reuses its socket; a pid
// of 0 or below means nothing to end.
void endChild(pid_t& pid, int signal) {
  if (pid <= 0) return;
  ::kill(pid, signal);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

// Connects and hangs up at once: true only once the server is listening on that path.
bool answers(const std::string& socketPath) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The zeroed address and the size minus one keep sun_path terminated; a longer path is cut
  // short.
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

std::string path() { return std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin"; }

}  // namespace

SoundServer::SoundServer() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-sound-XXXXXX").string();
  folder_ = ::mkdtemp(pattern.data());
  // The server runs as the player's user and must write its socket and state here; on failure
  // folder_ is left empty.
  if (::chown(folder_.c_str(), playerUid(), playerGid()) != 0) folder_.clear();
  start();
}

SoundServer::~SoundServer() {
  stop();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

bool SoundServer::start() {
  // An already running server counts as started; no second one is launched.
  if (pid_ > 0) return true;
  const std::string socket = folder_ + "/native";
  // No configuration file, no session bus, no idle exit: only our modules.
  pid_ = spawn({"pulseaudio", "--no-cpu-limit", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                "-L", "module-null-sink sink_name=corvane format=s16le rate=44100 channels=1",
                "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "--log-target=stderr"},
               folder_ + "/server.log", folder_ + "/server.log", true,
               {"HOME=" + folder_, "XDG_RUNTIME_DIR=" + folder_, "PULSE_RUNTIME_PATH=" + folder_ + "/run",
                "PULSE_STATE_PATH=" + folder_ + "/state", "PATH=" + path()});
  // 100 tries 50 ms apart give the server about 5 seconds to open its socket.
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (answers(socket)) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

void SoundServer::stop() {
  // SIGTERM lets the server shut down; the socket file is then deleted so the next start can
  // create it again.
  endChild(pid_, SIGTERM);
  std::error_code ignored;
  std::filesystem::remove(folder_ + "/native", ignored);
}

void SoundServer::kill() {
  // A killed server cannot remove its socket file, so it is deleted here.
  endChild(pid_, SIGKILL);
  std::error_code ignored;
  std::filesystem::remove(folder_ + "/native", ignored);
}

// The recording lies in the server's folder, so it goes with that folder.
MonitorRecording::MonitorRecording(const SoundServer& server) : path_(server.folder() + "/monitor.raw") {
  pid_ = spawn({"parec", "--server=" + server.address(), "--device=" + server.monitor(), "--format=s16le",
                "--rate=44100", "--channels=1", "--raw", "--latency-msec=10"},
               path_, "/dev/null", false, {"PATH=" + path(), "HOME=" + server.folder(), "PULSE_COOKIE=" + server.folder() + "/cookie"});
}

// After stop() pid_ is -1 and this ends nothing.
MonitorRecording::~MonitorRecording() { endChild(pid_, SIGTERM); }

std::vector<std::int16_t> MonitorRecording::stop() {
  // SIGINT, then waiting for parec to exit, so the file is complete before it is read.
  endChild(pid_, SIGINT);
  std::ifstream file(path_, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  // Two bytes per sample, copied in host byte order; an odd last byte is dropped, so 44101 bytes
  // give 22050 samples.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

}  // namespace corvane::testing
