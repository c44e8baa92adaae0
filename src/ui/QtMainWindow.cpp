/*
 * Builds the main window around the game. The grid canvas, desktop, dialogs and random source are
 * declared before the game, so they exist when the game is built from them. The field view shows
 * the canvas image below a status strip. Canvas paints, status labels, both timers and the menu
 * bar are wired before FormCreate runs; after that the dialogs are created and the window is
 * centred. Keys and input-method text become game characters passed in one at a time, and a close
 * goes ahead only with the game's consent.
 */
#include "ui/QtMainWindow.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>

#include "field/FieldColors.h"
#include "ui/Fonts.h"
#include "ui/GameKeys.h"
#include "ui/LabelBinding.h"
#include "ui/MenuBinding.h"
#include "ui/QtText.h"
#include "ui/TimerBinding.h"

namespace corvane {

namespace {

const QString kCaption = QStringLiteral("QEL's Corvane     Version 1.01");
constexpr int kClientHeight = 554;
// The status strip above the field.
constexpr QPoint kFieldTopLeft(0, 54);

}  // namespace

QtMainWindow::QtMainWindow()
    : field_(kFieldWidth, kFieldHeight, QImageCanvas::TextLayout::Grid),
      desktop_(*this),
      dialogs_(*this),
      game_(field_, desktop_, dialogs_, random_),
      view_(new FieldView(field_.image(), kFieldTopLeft, this)) {
  setWindowTitle(kCaption);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_InputMethodEnabled);
  setFocusPolicy(Qt::StrongFocus);

  QPalette palette = view_->palette();
  palette.setColor(QPalette::Window, toQColor(kFieldBackground));
  view_->setPalette(palette);
  // Fixed at a single game size: the field's width by 554 high, with the field placed 54 pixels
  // down below the status strip.
  view_->setFixedSize(kFieldWidth, kClientHeight);
  setCentralWidget(view_);
  field_.onPainted([this](const QRect& area) { view_->fieldChanged(area); });

  showStatusLabels();
  bindTimer(game_.tmProduce, *this);
  bindTimer(game_.tmDrop, *this);
  buildMenuBar(game_.menu.Bar, *menuBar());
  // The window takes the size of its fixed content, and the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // Start-up runs only after labels, timers and menu are bound, so whatever it sets already
  // reaches the widgets.
  game_.FormCreate();
  // The dialogs get the game only after it has started up.
  dialogs_.create(game_);
  centreOnScreen();
  pauseWhenTheDesktopTakesFocus();
}

void QtMainWindow::pauseWhenTheDesktopTakesFocus() {
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) game_.pauseForFocusLoss();
  });
}

void QtMainWindow::showStatusLabels() {
  const QFont font = desktopFont(QStringLiteral("MS Sans Serif"), 16);
  bindLabel(game_.lbScore, *view_, {460, 16}, font);
  bindLabel(game_.lbStage, *view_, {280, 16}, font);
  bindLabel(game_.lbPlayerName, *view_, {40, 16}, font);
  bindLabel(game_.lbLeftWords, *view_, {640, 16}, font);
}

void QtMainWindow::centreOnScreen() {
  // The size is settled first so that rect() is the final size of the window.
  adjustSize();
  const QRect desktop = screen()->availableGeometry();
  move(desktop.center() - rect().center());
}

void QtMainWindow::keyPressEvent(QKeyEvent* event) {
  const std::string keys = gameKeysFor(*event);
  // Keys that give no game character go on to Qt's default handling.
  if (keys.empty()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  typeIntoGame(keys);
}

void QtMainWindow::inputMethodEvent(QInputMethodEvent* event) {
  // Committed text is typed one character at a time, and the event is accepted even when no
  // character maps.
  typeIntoGame(gameKeysForText(event->commitString()));
  event->accept();
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
  // The window closes only if the game's FormClose agrees.
  if (game_.FormClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void QtMainWindow::typeIntoGame(const std::string& keys) {
  for (const char key : keys) game_.FormKeyPress(key);
}

}  // namespace corvane
