/*
 * Shows the game's messages and questions in Qt boxes over the owner window, and opens files and
 * links through the desktop's handlers. Messages, errors and warnings go through
 * showWhenOwnerShown: before ownerShown is called they queue in waiting_, and afterwards they run
 * at once. The two questions show immediately, because their callers need the answer. Every box
 * goes through keepCaptionWhole before it runs.
 */
#include "qt/QtDesktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "qt/CaptionWidth.h"
#include "qt/QtText.h"

namespace corvane {

namespace {

// A scheme of one letter would be a drive ("C:\..."), not a link.
bool isLink(const QString& target) { return QUrl(target).scheme().size() > 1; }

void execBox(QMessageBox& box) {
  keepCaptionWhole(box);
  box.exec();
}

}  // namespace

// Pairs are replaced before lone returns, so "a\r\nb" becomes "a\nb" and not the doubled break
// "a\n\nb".
QString messageText(const std::string& text) {
  QString message = fromGameText(text);
  message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  message.replace(QChar('\r'), QChar('\n'));
  return message;
}

void QtDesktop::ownerShown() {
  ownerShown_ = true;
  // The vector is moved out and then cleared, because a moved-from vector's contents are
  // unspecified; this way a second call finds nothing left to show.
  const std::vector<std::function<void()>> waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& show : waiting) show();
}

void QtDesktop::showWhenOwnerShown(std::function<void()> show) {
  if (ownerShown_) {
    show();
  } else {
    waiting_.push_back(std::move(show));
  }
}

void QtDesktop::showMessage(const std::string& text) {
  // The text is converted when the call is made and kept in the lambda, not the caller's string;
  // the lambda holds this, so a waiting box needs the desktop alive when ownerShown runs.
  showWhenOwnerShown([this, message = messageText(text)] {
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, message, QMessageBox::Ok, &owner_);
    execBox(box);
  });
}

void QtDesktop::showError(const std::string& text) {
  showWhenOwnerShown([this, message = messageText(text)] {
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, message, QMessageBox::Ok, &owner_);
    execBox(box);
  });
}

void QtDesktop::showWarning(const QString& text) {
  showWhenOwnerShown([this, text] {
    QMessageBox box(QMessageBox::Warning, kApplicationTitle, text, QMessageBox::Ok, &owner_);
    execBox(box);
  });
}

// Enter picks Quit and Escape picks Stay; any click that is neither Try again nor Stay falls
// through to quitting.
QuitAnswer QtDesktop::askQuitWithoutSaving(const std::string& question) {
  QMessageBox box(QMessageBox::Warning, kApplicationTitle, messageText(question), QMessageBox::NoButton, &owner_);
  QPushButton* quit = box.addButton(QStringLiteral("&Quit without saving"), QMessageBox::DestructiveRole);
  QPushButton* tryAgain = box.addButton(QStringLiteral("&Try again"), QMessageBox::AcceptRole);
  QPushButton* stay = box.addButton(QStringLiteral("&Stay"), QMessageBox::RejectRole);
  box.setDefaultButton(quit);
  box.setEscapeButton(stay);
  execBox(box);
  if (box.clickedButton() == tryAgain) return QuitAnswer::TryAgain;
  if (box.clickedButton() == stay) return QuitAnswer::Stay;
  return QuitAnswer::QuitWithoutSaving;
}

// value is both the starting text and the result; on cancel it is left untouched and false is
// returned.
bool QtDesktop::askText(const std::string& title, const std::string& prompt, std::string& value) {
  QInputDialog box(&owner_);
  box.setWindowTitle(fromGameText(title));
  box.setLabelText(fromGameText(prompt));
  box.setTextValue(fromGameText(value));
  keepCaptionWhole(box);
  if (box.exec() != QDialog::Accepted) return false;
  value = toGameText(box.textValue());
  return true;
}

// A link is handed over without checking it; a file name is resolved to an absolute path first,
// and false is returned when the file is missing or the handler fails.
bool QtDesktop::open(const std::string& target) {
  const QString text = fromGameText(target);
  if (isLink(text)) return QDesktopServices::openUrl(QUrl(text));
  const QFileInfo file(text);
  if (!file.exists()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

}  // namespace corvane
