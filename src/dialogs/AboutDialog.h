#pragma once

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QString>

namespace corvane {

// The About dialog: the name and version, and the contact address, which
// lights up blue under the pointer and opens a new mail when clicked. Its
// colour stays as the pointer left it, across showings too.
class AboutDialog : public QDialog {
 public:
  AboutDialog(const QString& contactAddress, QWidget* parent);

  void showModal();

  QLabel& mailLabel() { return *mailLabel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void pointerOverMail(QPoint position);
  void pointerOverDialog(QPoint position);
  void writeMail();
  void setMailColor(const QColor& color);

  QString contactAddress_;
  QLabel* mailLabel_ = nullptr;
};

}  // namespace corvane
