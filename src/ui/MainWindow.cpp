#include "ui/MainWindow.h"

#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "field/FieldColors.h"
#include "ui/Fonts.h"
#include "ui/GameKeys.h"
#include "ui/LabelBinding.h"
#include "ui/MenuBinding.h"
#include "ui/QtText.h"
#include "ui/TimerBinding.h"
#include "ui/WidgetZoom.h"
#include "ui/Zoom.h"

namespace corvane {

namespace {

const QString kWindowTitle = QStringLiteral("QEL's Corvane     Version 1.01");
constexpr int kClientHeight = 554;
// The status strip above the field.
constexpr QPoint kFieldTopLeft(0, 54);
static_assert(kSmallestZoom == 1 && kLargestZoom == MainMenu::kZooms, "the View menu has an entry for every zoom");

}  // namespace

MainWindow::MainWindow(std::optional<int> zoom, std::optional<std::uint64_t> seed)
    : field_(kFieldWidth, kFieldHeight, QImageCanvas::TextLayout::Grid),
      desktop_(*this),
      dialogs_(*this),
      game_(field_, desktop_, dialogs_, sounds_, random_),
      view_(new FieldView(field_.image(), kFieldTopLeft, this)) {
  setWindowTitle(kWindowTitle);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_InputMethodEnabled);
  setFocusPolicy(Qt::StrongFocus);

  setCentralWidget(makeBackdrop());
  field_.onPainted([this](const QRect& area) { view_->fieldChanged(area); });

  showStatusLabels();
  bindTimer(game_.produceTimer, *this);
  bindTimer(game_.dropTimer, *this);
  wireViewMenu();
  loadSoundsAfterFirstPaint();
  buildMenuBar(game_.menu.bar, *menuBar());
  showPauseOverPlay();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  if (seed) random_.seed(*seed);
  game_.startUp();
  dialogs_.attach(game_);
  setZoom(zoom.value_or(startZoom(screen()->availableGeometry().size())));
  pauseWhenTheDesktopTakesFocus();
  keyClock_.start();
}

// The window colour all round the client area, which shows in full screen
// where the field does not reach.
QWidget* MainWindow::makeBackdrop() {
  auto* backdrop = new QWidget(this);
  QPalette palette = backdrop->palette();
  palette.setColor(QPalette::Window, toQColor(kFieldBackground));
  backdrop->setPalette(palette);
  backdrop->setAutoFillBackground(true);
  auto* layout = new QGridLayout(backdrop);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_, 0, 0, Qt::AlignCenter);
  return backdrop;
}

void MainWindow::pauseWhenTheDesktopTakesFocus() {
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) game_.pause.begin();
  });
}

void MainWindow::showStatusLabels() {
  const QFont font = desktopFont(QStringLiteral("MS Sans Serif"), 16);
  bindLabel(game_.status.scoreLabel, *view_, {460, 16}, font);
  bindLabel(game_.status.stageLabel, *view_, {280, 16}, font);
  bindLabel(game_.status.playerNameLabel, *view_, {40, 16}, font);
  bindLabel(game_.status.wordsLeftLabel, *view_, {640, 16}, font);
}

void MainWindow::wireViewMenu() {
  MainMenu& menu = game_.menu;
  for (int zoom = kSmallestZoom; zoom <= kLargestZoom; ++zoom) {
    menu.zoomItem(zoom).setHandler([this, zoom] { setZoom(zoom); });
  }
  menu.fullScreen.setHandler([this] { toggleFullScreen(); });
  menu.sound.setHandler([this, &menu] {
    menu.sound.setChecked(!menu.sound.checked());
    sounds_.setEnabled(menu.sound.checked());
  });
  // The menu bar shows a check box on the zoom entries only if one is
  // checked when it is built; the real zoom follows.
  menu.zoomItem(1).setChecked(true);
}

// Asking for the audio devices and decoding the sounds takes a while: the
// window shows first.
void MainWindow::loadSoundsAfterFirstPaint() {
  view_->installEventFilter(this);
}

void MainWindow::showPauseOverPlay() {
  game_.menu.pause.onChanged([this] { view_->setPaused(game_.pause.isActive()); });
}

void MainWindow::setZoom(int zoom) {
  for (int item = kSmallestZoom; item <= kLargestZoom; ++item) game_.menu.zoomItem(item).setChecked(item == zoom);
  zoomApplicationFont(zoom);
  view_->setZoom(zoom);
  zoomWidgetTree(*view_, zoom);
  const QSize client = QSize(kFieldWidth, kClientHeight) * zoom;
  view_->setFixedSize(client);
  if (isFullScreen()) return;
  centralWidget()->setFixedSize(client);
  centreOnScreen();
}

// A window larger than the screen keeps its title bar and menus in sight.
void MainWindow::centreOnScreen() {
  layout()->activate();
  adjustSize();
  const QRect desktop = screen()->availableGeometry();
  const QPoint centred = desktop.center() - rect().center();
  move(std::max(centred.x(), desktop.left()), std::max(centred.y(), desktop.top()));
}

// Only the game's own dialogs are laid out in game pixels and need the
// zoom; the desktop's standard boxes take the zoomed application font.
void MainWindow::zoomOwnDialog(QWidget& window) const {
  if (window.isWindow() && qobject_cast<QDialog*>(&window) != nullptr && window.testAttribute(Qt::WA_SetFont)) {
    zoomWidgetTree(window, view_->zoom());
  }
}

void MainWindow::toggleFullScreen() {
  if (isFullScreen()) {
    leaveFullScreen();
  } else {
    enterFullScreen();
  }
}

// Full screen shows the field as large as the screen allows; the window
// size is no longer fixed while it lasts.
void MainWindow::enterFullScreen() {
  windowedZoom_ = view_->zoom();
  layout()->setSizeConstraint(QLayout::SetNoConstraint);
  for (QWidget* widget : {static_cast<QWidget*>(this), centralWidget()}) {
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  showFullScreen();
  setZoom(largestZoomWithin(screen()->geometry().size()));
}

void MainWindow::leaveFullScreen() {
  showNormal();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setZoom(windowedZoom_);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  game_.menu.fullScreen.setChecked(isFullScreen());
  if (isMinimized()) game_.pause.begin();
}

void MainWindow::childEvent(QChildEvent* event) {
  QMainWindow::childEvent(event);
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
}

// A dialog takes the zoom just before it shows, whenever it was made.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) zoomOwnDialog(*static_cast<QWidget*>(watched));
  if (watched == view_ && event->type() == QEvent::Paint) {
    view_->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { sounds_.load(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const std::string keys = gameKeysFor(*event);
  if (keys.empty()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  typeIntoGame(keys);
}

void MainWindow::inputMethodEvent(QInputMethodEvent* event) {
  typeIntoGame(gameKeysForText(event->commitString()));
  event->accept();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (game_.flow.queryClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::typeIntoGame(const std::string& keys) {
  for (const char key : keys) game_.keyTyped(key, keyClock_.elapsed());
}

}  // namespace corvane
