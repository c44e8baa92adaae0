#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::testing {

// A PulseAudio server of the test's own, with one null sink at the effects'
// format (44.1 kHz, mono, 16 bits), in a temporary folder, reached through
// its own socket by anyone. Under root it runs as nobody, as the server
// refuses root. It starts when made and stops when it goes; a test may stop
// and start it again, on the same socket, as a player's server restarts.
class SoundServer {
 public:
  SoundServer();
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // True once the server answers on its socket.
  bool start();
  void stop();
  // Ends the server at once, as a crash or `kill -9` would.
  void kill();

  // For PULSE_SERVER or a client's --server.
  std::string address() const { return "unix:" + folder_ + "/native"; }
  std::string monitor() const { return "corvane.monitor"; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  pid_t pid_ = -1;
};

// What the null sink plays, from soon after it is made until stop(): the
// server's own recorder (parec) writes the sink's monitor to a file. The
// recorder needs a moment to connect, and the null sink, which renders
// ahead of the clock, a moment more to settle on its latency; the test
// waits for both with its own event loop running.
class MonitorRecording {
 public:
  explicit MonitorRecording(const SoundServer& server);
  ~MonitorRecording();
  MonitorRecording(const MonitorRecording&) = delete;
  MonitorRecording& operator=(const MonitorRecording&) = delete;

  // The samples recorded, 44.1 kHz mono.
  std::vector<std::int16_t> stop();

 private:
  std::string path_;
  pid_t pid_ = -1;
};

}  // namespace corvane::testing
