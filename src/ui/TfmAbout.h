#pragma once

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QString>

namespace corvane {

// The About dialog: the name and version, and the contact address, which
// lights up blue under the pointer and opens a new mail when clicked. Its
// colour stays as the pointer left it, across showings too.
class TfmAbout : public QDialog {
 public:
  TfmAbout(const QString& contactAddress, QWidget* parent);

  void showModal();

  QLabel& mailLabel() { return *lbMail; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void lbMailMouseMove(QPoint position);
  void FormMouseMove(QPoint position);
  void lbMailClick();
  void setMailColor(const QColor& color);

  QString contactAddress_;
  QLabel* lbInf1;
  QLabel* lbInf2;
  QLabel* lbInf3;
  QLabel* lbMail;
};

}  // namespace corvane
