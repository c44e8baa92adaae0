/*
 * Shows a fixed about box: three lines of text and a contact address. The address turns blue while
 * the pointer is over it, and a left click on it asks the desktop to open a mail link. The label's
 * own mouse events arrive through eventFilter, while moves over the bare dialog arrive through
 * mouseMoveEvent and turn the address back to black, so its colour follows whichever widget last
 * saw the pointer. Mouse tracking on both lets moves arrive with no button held.
 */
#include "ui/TfmAbout.h"

#include <QDesktopServices>
#include <QUrl>
#include <algorithm>

#include "ui/DialogLook.h"
#include "ui/Fonts.h"

namespace corvane {

namespace {

constexpr int kClientWidth = 367;
constexpr int kClientHeight = 184;
constexpr int kMargin = 32;

// A label that keeps the pointer's moves to itself: moving over the text
// must not count as moving over the bare dialog.
QLabel* makeLabel(const QString& text, QPoint topLeft, QWidget& dialog) {
  auto* label = new QLabel(text, &dialog);
  label->setTextFormat(Qt::PlainText);
  label->setFont(desktopFont(QStringLiteral("Comic Sans MS"), 16));
  label->setMouseTracking(true);
  label->setAttribute(Qt::WA_NoMousePropagation);
  label->move(topLeft);
  label->adjustSize();
  return label;
}

// Bounds included on every side.
bool withinInclusive(QPoint point, QPoint topLeft, QSize size) {
  return point.x() >= topLeft.x() && point.x() <= topLeft.x() + size.width() && point.y() >= topLeft.y() &&
         point.y() <= topLeft.y() + size.height();
}

}  // namespace

TfmAbout::TfmAbout(const QString& contactAddress, QWidget* parent)
    : QDialog(parent),
      contactAddress_(contactAddress),
      lbInf1(makeLabel(QStringLiteral("This is QEL's Corvane version 1.01"), {kMargin, 16}, *this)),
      lbInf2(makeLabel(QStringLiteral("Do you have any opinions?"), {kMargin, 56}, *this)),
      lbInf3(makeLabel(QStringLiteral("My e-mail is: "), {kMargin, 96}, *this)),
      lbMail(makeLabel(contactAddress, {152, 136}, *this)) {
  setWindowTitle(QStringLiteral("About"));
  giveDialogLook(*this);
  // A long contact address widens the dialog rather than lose its end.
  fixClientSize(*this, std::max(kClientWidth, lbMail->geometry().right() + 1 + kMargin), kClientHeight);
  setMouseTracking(true);
  lbMail->setCursor(Qt::PointingHandCursor);
  lbMail->installEventFilter(this);
}

// Runs modally and returns when the box is closed.
void TfmAbout::showModal() { exec(); }

bool TfmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched != lbMail) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseMove) {
    lbMailMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    // Moves on the address are consumed here, so the label itself never handles them.
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* release = static_cast<QMouseEvent*>(event);
    // A click counts only for the left button released over the label, so dragging off the label
    // before letting go cancels it.
    if (release->button() == Qt::LeftButton && lbMail->rect().contains(release->position().toPoint())) {
      lbMailClick();
    }
    // Every other button release on the label is swallowed as well.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfmAbout::mouseMoveEvent(QMouseEvent* event) { FormMouseMove(event->position().toPoint()); }

void TfmAbout::lbMailMouseMove(QPoint position) {
  // The position is in label coordinates. Example: for a 100-wide label, x from 0 to 100 inclusive
  // counts as over it.
  if (withinInclusive(position, QPoint(0, 0), lbMail->size())) setMailColor(QColor(0, 0, 255));
}

void TfmAbout::FormMouseMove(QPoint position) {
  // The position is in dialog coordinates, so the label's own position is the corner tested; only
  // moves outside it reset the colour.
  if (!withinInclusive(position, lbMail->pos(), lbMail->size())) setMailColor(QColor(0, 0, 0));
}

// A desktop without a mail program simply does nothing.
void TfmAbout::lbMailClick() { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + contactAddress_)); }

void TfmAbout::setMailColor(const QColor& color) {
  QPalette palette = lbMail->palette();
  palette.setColor(QPalette::WindowText, color);
  lbMail->setPalette(palette);
}

}  // namespace corvane
