#include "ui/QtDesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include "ui/QtText.h"

namespace corvane {

namespace {

// A scheme of one letter would be a drive ("C:\..."), not a link.
bool isLink(const QString& target) { return QUrl(target).scheme().size() > 1; }

}  // namespace

QString messageText(const std::string& text) {
  QString message = fromCp1252(text);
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

bool QtDesktop::inputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  bool accepted = false;
  const QString answer = QInputDialog::getText(&owner_, fromCp1252(caption), fromCp1252(prompt),
                                               QLineEdit::Normal, fromCp1252(value), &accepted);
  if (accepted) value = toCp1252(answer);
  return accepted;
}

bool QtDesktop::shellOpen(const std::string& target) {
  const QString text = fromCp1252(target);
  if (isLink(text)) return QDesktopServices::openUrl(QUrl(text));
  const QFileInfo file(text);
  if (!file.exists()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void QtDesktop::beep() { QApplication::beep(); }

}  // namespace corvane
