#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace corvane::testing {

// Root passes every permission check, so permission tests run their player
// as nobody (65534) when the tests run as root, and as the tester otherwise.
bool runningAsRoot();
uid_t playerUid();
gid_t playerGid();

enum class RunAs { Tester, Player };

// A process of its own, forked from the test, that takes its steps one at a
// time when the test says and hands back what each step returned: another
// game beside the test's, or a player without the tester's privileges.
// Locks taken in it hold against the test's process. It ends after its last
// step, or when the object goes.
class ChildSteps {
 public:
  using Step = std::function<std::string()>;

  explicit ChildSteps(std::vector<Step> steps, RunAs who = RunAs::Tester);
  ~ChildSteps();
  ChildSteps(const ChildSteps&) = delete;
  ChildSteps& operator=(const ChildSteps&) = delete;

  // Lets the next step begin and returns at once.
  void start();
  // Waits for the step begun last and returns its answer.
  std::string finish();
  std::string run() {
    start();
    return finish();
  }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
};

// Runs the work in a child process and returns its answer.
std::string runInChild(const ChildSteps::Step& work, RunAs who = RunAs::Tester);

}  // namespace corvane::testing
