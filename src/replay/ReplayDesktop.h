#pragma once

#include <string>

#include "toolkit/Desktop.h"

namespace corvane {

// The desktop of a game played again: the name prompt gets the recorded
// name, and no box shows, since none held the game up when it was played.
class ReplayDesktop : public Desktop {
 public:
  explicit ReplayDesktop(std::string playerName) : playerName_(std::move(playerName)) {}

  void showMessage(const std::string&) override {}
  void showError(const std::string&) override {}
  QuitAnswer askQuitWithoutSaving(const std::string&) override { return QuitAnswer::QuitWithoutSaving; }
  // A record without a name starts no game, rather than ask for ever.
  bool askText(const std::string&, const std::string&, std::string& value) override {
    if (playerName_.empty()) return false;
    value = playerName_;
    return true;
  }
  bool open(const std::string&) override { return false; }

 private:
  std::string playerName_;
};

}  // namespace corvane
