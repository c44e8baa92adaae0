#include "dialogs/HowToPlayWindow.h"

#include <QPainter>
#include <utility>

#include "field/FieldColors.h"
#include "qt/Fonts.h"
#include "qt/QtText.h"

namespace corvane {

namespace {

// The lesson's part of the field: all of it but the ground row.
constexpr int kLessonHeight = 440;
// The window's font at zoom 1; the zoom grows it, and the lesson with it.
constexpr int kFontPixels = 11;

}  // namespace

HowToPlayWindow::HowToPlayWindow(const MainMenu& menu, FieldLook look, QWidget* parent)
    : QDialog(parent), menu_(menu), look_(std::move(look)), lesson_(firstScreen(menu_, look_)) {
  setWindowTitle(QStringLiteral("How to play"));
  setModal(false);
  setFont(desktopFont(QStringLiteral("MS Sans Serif"), kFontPixels));
  setFixedSize(kFieldWidth, kLessonHeight);
}

void HowToPlayWindow::setLook(FieldLook look) {
  look_ = std::move(look);
  lesson_ = firstScreen(menu_, look_);
  update();
}

void HowToPlayWindow::showOrRaise() {
  show();
  raise();
  activateWindow();
}

double HowToPlayWindow::scale() const { return static_cast<double>(font().pixelSize()) / kFontPixels; }

void HowToPlayWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), toQColor(look_.background));
  painter.scale(scale(), scale());
  paintScreenPieces(painter, lesson_);
}

}  // namespace corvane
