/*
 * Carries the game's desktop requests over to Qt: a message, an error, a three-way quit question,
 * a text prompt, and opening a link or a file. Every box is owned by the main window. Text crosses
 * between the game's strings and QString through fromCp1252 and toCp1252 at each call.
 */
#include "ui/QtDesktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

#include "ui/QtText.h"

namespace corvane {

namespace {

constexpr int kInputBoxWidth = 320;

// A scheme of one letter would be a drive ("C:\..."), not a link.
bool isLink(const QString& target) { return QUrl(target).scheme().size() > 1; }

}  // namespace

QString messageText(const std::string& text) {
  QString message = fromCp1252(text);
  // Pairs are replaced first, then lone carriage returns, so "a\r\nb" and "a\rb" both give two
  // lines; the other order would turn each pair into two newlines.
  message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  message.replace(QChar('\r'), QChar('\n'));
  return message;
}

void QtDesktop::showMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, messageText(text), QMessageBox::Ok, &owner_);
  box.exec();
}

void QtDesktop::showError(const std::string& text) {
  QMessageBox::critical(&owner_, kApplicationTitle, messageText(text));
}

QuitAnswer QtDesktop::askQuitWithoutSaving(const std::string& question) {
  QMessageBox box(QMessageBox::Warning, kApplicationTitle, messageText(question), QMessageBox::NoButton, &owner_);
  QPushButton* quit = box.addButton(QStringLiteral("&Quit without saving"), QMessageBox::DestructiveRole);
  QPushButton* tryAgain = box.addButton(QStringLiteral("&Try again"), QMessageBox::AcceptRole);
  QPushButton* stay = box.addButton(QStringLiteral("&Stay"), QMessageBox::RejectRole);
  // Enter picks quitting without saving, and Escape presses Stay.
  box.setDefaultButton(quit);
  box.setEscapeButton(stay);
  box.exec();
  if (box.clickedButton() == tryAgain) return QuitAnswer::TryAgain;
  if (box.clickedButton() == stay) return QuitAnswer::Stay;
  // Any answer other than Try again or Stay counts as quitting without saving.
  return QuitAnswer::QuitWithoutSaving;
}

bool QtDesktop::askText(const std::string& title, const std::string& prompt, std::string& value) {
  QInputDialog box(&owner_);
  box.setWindowTitle(fromCp1252(title));
  box.setLabelText(fromCp1252(prompt));
  box.setTextValue(fromCp1252(value));
  // Wide enough that the title, the box's question, stays readable.
  box.resize(std::max(box.sizeHint().width(), kInputBoxWidth), box.sizeHint().height());
  // On cancel the value is left as it was and false is returned; it is replaced only when the box
  // is accepted.
  if (box.exec() != QDialog::Accepted) return false;
  value = toCp1252(box.textValue());
  return true;
}

bool QtDesktop::open(const std::string& target) {
  const QString text = fromCp1252(target);
  if (isLink(text)) return QDesktopServices::openUrl(QUrl(text));
  // Anything that is not a link is a path. A missing file returns false without asking the
  // desktop, and an existing one is opened by its absolute path.
  const QFileInfo file(text);
  if (!file.exists()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

}  // namespace corvane
