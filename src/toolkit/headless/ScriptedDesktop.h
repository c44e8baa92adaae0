#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Desktop.h"

namespace corvane {

// The headless desktop: message boxes are recorded and closed at once, input
// boxes take the answers a test queued (nothing queued means Cancel), so do
// the questions on quitting (nothing queued means Enter: quit), the shell
// opens what the test allows.
class ScriptedDesktop : public Desktop {
 public:
  void showMessage(const std::string& text) override;
  void showError(const std::string& text) override;
  QuitAnswer askQuitWithoutSaving(const std::string& question) override;
  bool askText(const std::string& title, const std::string& prompt, std::string& value) override;
  bool open(const std::string& target) override;

  // Queues the next input box's answer; nothing means Cancel.
  void answer(std::optional<std::string> reply) { replies.push_back(std::move(reply)); }

  std::deque<std::optional<std::string>> replies;
  std::deque<QuitAnswer> quitAnswers;
  std::vector<std::string> questions;
  std::vector<std::string> messages;
  std::vector<std::string> errors;
  std::vector<std::string> prompts;  // title, then prompt, per input box
  std::vector<std::string> offered;  // the text each input box started with
  std::vector<std::string> opened;
  bool openSucceeds = false;
  // Runs while a message box is "open", so a test can act inside the
  // nested loop as the real desktop's timers would.
  std::function<void(const std::string&)> duringMessage;
};

}  // namespace corvane
