/*
 * Builds the About dialog from fixed plain-text labels and a contact label. The contact label's
 * colour is driven from two sides: moves reported to its event filter turn it blue, and moves over
 * the dialog outside the label's bounds turn it black. A left-button release inside the label
 * opens a mailto link. The colour changes only on pointer moves, so it keeps its last value until
 * the next move.
 */
#include "dialogs/AboutDialog.h"

#include <QDesktopServices>
#include <QUrl>
#include <algorithm>

#include "dialogs/DialogLook.h"
#include "qt/Fonts.h"

namespace corvane {

namespace {

// The client size when the contact address fits; kMargin is the left inset and the gap kept right
// of the address.
constexpr int kClientWidth = 367;
constexpr int kClientHeight = 184;
constexpr int kMargin = 32;

// A label that keeps the pointer's moves to itself: moving over the text
// must not count as moving over the bare dialog.
QLabel* makeLabel(const QString& text, QPoint topLeft, QWidget& dialog) {
  auto* label = new QLabel(text, &dialog);
  label->setTextFormat(Qt::PlainText);
  label->setFont(desktopFont(QStringLiteral("Comic Sans MS"), 16));
  // Tracking lets moves without a pressed button reach the label. Blocking propagation keeps those
  // moves out of the dialog's mouseMoveEvent, which would otherwise turn the address black again.
  label->setMouseTracking(true);
  label->setAttribute(Qt::WA_NoMousePropagation);
  label->move(topLeft);
  label->adjustSize();
  return label;
}

// Bounds included on every side.
bool withinInclusive(QPoint point, QPoint topLeft, QSize size) {
  // The right and bottom edges are inclusive. For a label at x 152 that is 100 wide, x 252 counts
  // as inside, one pixel past its last column.
  return point.x() >= topLeft.x() && point.x() <= topLeft.x() + size.width() && point.y() >= topLeft.y() &&
         point.y() <= topLeft.y() + size.height();
}

}  // namespace

AboutDialog::AboutDialog(const QString& contactAddress, QWidget* parent)
    : QDialog(parent), contactAddress_(contactAddress) {
  makeLabel(QStringLiteral("This is QEL's Corvane version 1.01"), {kMargin, 16}, *this);
  makeLabel(QStringLiteral("Do you have any opinions?"), {kMargin, 56}, *this);
  makeLabel(QStringLiteral("My e-mail is: "), {kMargin, 96}, *this);
  mailLabel_ = makeLabel(contactAddress, {152, 136}, *this);
  setWindowTitle(QStringLiteral("About"));
  giveDialogLook(*this);
  // A long contact address widens the dialog rather than lose its end.
  fixClientSize(*this, std::max(kClientWidth, mailLabel_->geometry().right() + 1 + kMargin), kClientHeight);
  setMouseTracking(true);
  mailLabel_->setCursor(Qt::PointingHandCursor);
  mailLabel_->installEventFilter(this);
}

void AboutDialog::showModal() { exec(); }

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != mailLabel_) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseMove) {
    pointerOverMail(static_cast<QMouseEvent*>(event)->position().toPoint());
    // Consuming the move keeps it from reaching the dialog.
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* release = static_cast<QMouseEvent*>(event);
    // Checking the release position means pressing the address, dragging off it and releasing
    // opens no mail.
    if (release->button() == Qt::LeftButton && mailLabel_->rect().contains(release->position().toPoint())) {
      writeMail();
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void AboutDialog::mouseMoveEvent(QMouseEvent* event) { pointerOverDialog(event->position().toPoint()); }

void AboutDialog::pointerOverMail(QPoint position) {
  // These are label coordinates. While a button is held, the label keeps getting moves after the
  // pointer leaves it, and this test keeps those moves from lighting the address.
  if (withinInclusive(position, QPoint(0, 0), mailLabel_->size())) setMailColor(QColor(0, 0, 255));
}

void AboutDialog::pointerOverDialog(QPoint position) {
  // These are dialog coordinates, so the test uses the label's position inside the dialog.
  if (!withinInclusive(position, mailLabel_->pos(), mailLabel_->size())) setMailColor(QColor(0, 0, 0));
}

// A desktop without a mail program simply does nothing.
void AboutDialog::writeMail() { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + contactAddress_)); }

void AboutDialog::setMailColor(const QColor& color) {
  // QLabel draws its text in the WindowText role, so changing only that role recolours the
  // address.
  QPalette palette = mailLabel_->palette();
  palette.setColor(QPalette::WindowText, color);
  mailLabel_->setPalette(palette);
}

}  // namespace corvane
