#pragma once

#include <string>

namespace corvane {

// The answers to the question asked when closing cannot save the high
// scores.
enum class QuitAnswer { QuitWithoutSaving, TryAgain, Stay };

// What the game asks of the desktop around it: modal boxes and the shell. Texts are the game's UTF-8; a
// carriage return (13) in a message starts a new line.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // A modal message box with an OK button; returns when it is closed.
  virtual void showMessage(const std::string& text) = 0;
  // The modal error box for a failure inside a handler.
  virtual void showError(const std::string& text) = 0;
  // A modal box that asks whether to quit without saving, try again or
  // stay; Enter quits.
  virtual QuitAnswer askQuitWithoutSaving(const std::string& question) = 0;
  // A modal input box; value holds the initial text and receives the answer.
  // False when the user cancelled, value then unchanged.
  virtual bool askText(const std::string& title, const std::string& prompt, std::string& value) = 0;
  // Opens a file or a link with the program the desktop associates with it.
  // False when nothing could open it.
  virtual bool open(const std::string& target) = 0;
};

}  // namespace corvane
