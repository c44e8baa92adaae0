#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "toolkit/Desktop.h"

namespace corvane {

// The application's name; every message box carries it as its caption.
inline const QString kApplicationTitle = QStringLiteral("QEL's Corvane");

// The desktop around the game: Qt's message and input boxes over the owner
// window, the desktop's file and link handlers.
//
// Messages and errors that come before the owner window is on screen, as
// those of start-up do, wait for it, and then show centred on it.
class QtDesktop : public Desktop {
 public:
  explicit QtDesktop(QWidget& owner) : owner_(owner) {}

  // The owner window is on screen: the boxes that waited show, in turn.
  void ownerShown();
  // A warning of the program's own, in the desktop's words.
  void showWarning(const QString& text);

  void showMessage(const std::string& text) override;
  void showError(const std::string& text) override;
  QuitAnswer askQuitWithoutSaving(const std::string& question) override;
  bool askText(const std::string& title, const std::string& prompt, std::string& value) override;
  // A link with a scheme ("mailto:...") opens as it is; anything else is a
  // file name, relative to the current directory, and must exist.
  bool open(const std::string& target) override;

 private:
  // Shows a box now, or once the owner window is on screen.
  void showWhenOwnerShown(std::function<void()> show);

  QWidget& owner_;
  bool ownerShown_ = false;
  std::vector<std::function<void()>> waiting_;
};

// A message's text for Qt: the game breaks lines with a lone carriage return.
QString messageText(const std::string& text);

}  // namespace corvane
