#include "app/MainWindow.h"

#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "engine/typing/LiveFigures.h"
#include "field/FieldColors.h"
#include "history/PracticeHistory.h"
#include "app/GameKeys.h"
#include "data/SystemWordLists.h"
#include "dialogs/WordListDialog.h"
#include "qt/LabelBinding.h"
#include "qt/MenuBinding.h"
#include "qt/QtText.h"
#include "qt/TimerBinding.h"
#include "qt/WidgetZoom.h"
#include "app/Zoom.h"

namespace corvane {

namespace {

const QString kWindowTitle = QStringLiteral("QEL's Corvane     Version 1.01");
static_assert(kSmallestZoom == 1 && kLargestZoom == MainMenu::kZooms, "the View menu has an entry for every zoom");
// About a frame at 60 Hz.
constexpr int kStatusLineMs = 16;

}  // namespace

MainWindow::MainWindow(std::optional<int> zoom, std::optional<std::uint64_t> seed,
                       std::optional<std::filesystem::path> words)
    : field_(kFieldWidth, kFieldHeight, QImageCanvas::TextLayout::Grid),
      desktop_(*this),
      dialogs_(*this),
      game_(field_, desktop_, dialogs_, sounds_, random_),
      replays_(game_, [this] { return keyClock_.elapsed(); }),
      fieldModel_(game_),
      playArea_(new PlayArea(field_.image(), fieldModel_, this)),
      sizing_(*this, *playArea_, game_.menu),
      choices_(new RememberedChoices(game_, sounds_, preferences_, this)),
      watching_(new ReplayWatching(*this, game_, sounds_)) {
  setWindowTitle(kWindowTitle);
  setAttribute(Qt::WA_InputMethodEnabled);
  setFocusPolicy(Qt::StrongFocus);

  setCentralWidget(playArea_);
  // The classic picture repaints what the game drew; the smooth view looks
  // at the state again.
  field_.onPainted([this](const QRect& area) {
    if (!area.isEmpty()) playArea_->classicView().fieldChanged(area);
    playArea_->smoothView().refresh();
  });

  showStatusLabels();
  bindTimer(game_.produceTimer, *this);
  followTheDropTimer();
  showLiveFigures();
  wireViewMenu();
  buildMenuBar(game_.menu.bar, *menuBar());
  watching_->listenToMenu();
  showPauseOverPlay();

  if (seed) random_.seed(*seed);
  choices_->restore();
  if (words) game_.wordSource.choose({WordListOrigin::File, *words});
  // Before start-up draws: the classic picture is drawn only when it shows.
  showClassicPixels(preferences_.classicPixels());
  game_.startUp();
  choices_->keepChanges();
  dialogs_.attach(game_);
  const QSize screenArea = screen()->availableGeometry().size();
  sizing_.offerZoomsFor(screenArea);
  // A zoom kept from the last run comes back if this screen offers it.
  if (const std::optional<int> kept = preferences_.zoom(); !zoom && kept && game_.menu.zoomItem(*kept).enabled()) {
    zoom = kept;
  }
  if (!zoom && playArea_->classic()) zoom = startZoom(screenArea, playArea_->sizeAtZoom(1));
  if (zoom) {
    sizing_.setZoom(*zoom);
  } else {
    sizing_.fitToWindow();
    resize(playArea_->sizeAtZoom(startZoom(screenArea, playArea_->sizeAtZoom(1))) +
           QSize(0, menuBar()->sizeHint().height()));
    sizing_.centreOnScreen();
  }
  pauseWhenTheDesktopTakesFocus();
  keepHistory();
  keyClock_.start();
}

// A window that fits the field comes back where the player left it, or
// opens maximised the first time.
void MainWindow::showAtStart() {
  if (playArea_->zoom() || restoreGeometry(preferences_.windowGeometry())) {
    show();
  } else {
    showMaximized();
  }
}

void MainWindow::rememberWindow() {
  if (!isFullScreen() && !playArea_->zoom()) preferences_.setWindowGeometry(saveGeometry());
}

void MainWindow::pauseWhenTheDesktopTakesFocus() {
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) game_.pause.begin();
  });
}

void MainWindow::showStatusLabels() {
  for (SlotLabel* label : bindStatusLabels(game_.status, *playArea_)) playArea_->addStripLabel(*label);
}

// The smooth view's clock follows the drop timer: it restarts after each
// tick has moved the words, and stands while the timer is off.
void MainWindow::followTheDropTimer() {
  QTimer* drop = bindTimer(game_.dropTimer, *this);
  SmoothFieldView& smooth = playArea_->smoothView();
  connect(drop, &QTimer::timeout, &smooth, &SmoothFieldView::ticked);
  // The best game's score moves on with the ticks.
  connect(drop, &QTimer::timeout, this, &MainWindow::queueStatusText);
  game_.dropTimer.onChanged([this, &smooth] { smooth.setMoving(game_.dropTimer.enabled()); });
}

// The figures of the game so far, live: Close game is open exactly while a
// game runs, and between games the line is empty.
void MainWindow::showLiveFigures() {
  const auto show = [this] { queueStatusText(); };
  game_.statistics.onChanged(show);
  game_.menu.closeGame.onChanged(show);
}

// The figures change with every tick and key: the line is laid out again at
// most once a frame, and never in the turn of the key that the player waits
// to see painted.
void MainWindow::queueStatusText() {
  if (statusTextQueued_) return;
  statusTextQueued_ = true;
  QTimer::singleShot(kStatusLineMs, this, [this] {
    statusTextQueued_ = false;
    showStatusText();
  });
}

// What a practice trains and the race against the best follow the
// figures, when there are such.
void MainWindow::showStatusText() {
  if (!game_.state.playing) {
    playArea_->showStatusText(QString());
    return;
  }
  std::string text = liveFigures(game_.statistics.total());
  if (const std::string practice = game_.wordSource.practiceStatus(); !practice.empty()) text += "    " + practice;
  if (const std::string pace = replays_.pace().text(game_.state.score); !pace.empty()) text += "    " + pace;
  playArea_->showStatusText(fromGameText(text));
}

void MainWindow::wireViewMenu() {
  MainMenu& menu = game_.menu;
  playArea_->smoothView().setLessonMenu(menu);
  menu.fitToWindow.setHandler([this] {
    sizing_.fitToWindow();
    preferences_.setZoom(std::nullopt);
  });
  for (int zoom = kSmallestZoom; zoom <= kLargestZoom; ++zoom) {
    menu.zoomItem(zoom).setHandler([this, zoom] {
      sizing_.setZoom(zoom);
      preferences_.setZoom(zoom);
    });
  }
  menu.classicPixels.setHandler([this] {
    showClassicPixels(!playArea_->classic());
    preferences_.setClassicPixels(playArea_->classic());
  });
  menu.kindMarks.setHandler([this, &menu] {
    showKindMarks(!menu.kindMarks.checked());
    preferences_.setKindMarks(menu.kindMarks.checked());
  });
  showKindMarks(preferences_.kindMarks());
  menu.statusLine.setHandler([this, &menu] {
    showStatusLine(!menu.statusLine.checked());
    preferences_.setStatusLine(menu.statusLine.checked());
  });
  showStatusLine(preferences_.statusLine());
  menu.paceAgainstBest.setHandler([this, &menu] {
    racePaceAgainstBest(!menu.paceAgainstBest.checked());
    preferences_.setPaceAgainstBest(menu.paceAgainstBest.checked());
  });
  racePaceAgainstBest(preferences_.paceAgainstBest());
  menu.fullScreen.setHandler([this] { sizing_.toggleFullScreen(); });
  menu.wordList.setHandler([this] { chooseWordList(); });
  menu.sound.setHandler([this, &menu] {
    menu.sound.setChecked(!menu.sound.checked());
    sounds_.setEnabled(menu.sound.checked());
  });
  // The menu bar shows check boxes on the View entries only if one is
  // checked when it is built; the real choice follows.
  menu.fitToWindow.setChecked(true);
}

void MainWindow::showPauseOverPlay() {
  game_.menu.pause.onChanged([this] { playArea_->setPaused(game_.pause.isActive()); });
}

// The classic picture keeps the classic window: no kind marks, no status
// line, so their entries close.
void MainWindow::showClassicPixels(bool classic) {
  // Out of sight the classic picture is not drawn: a tick of a crowded
  // field would spend half its time on it.
  field_.setSuspended(!classic);
  if (classic) game_.flow.redrawField();
  playArea_->setClassic(classic);
  MainMenu& menu = game_.menu;
  menu.classicPixels.setChecked(classic);
  menu.kindMarks.setEnabled(!classic);
  menu.statusLine.setEnabled(!classic);
  menu.paceAgainstBest.setEnabled(!classic);
  showFieldLookInHowToPlay();
  sizing_.followClientHeight();
}

void MainWindow::showKindMarks(bool marks) {
  playArea_->smoothView().setKindMarks(marks);
  game_.menu.kindMarks.setChecked(marks);
  showFieldLookInHowToPlay();
}

// How to play shows the kinds as the field shows them.
void MainWindow::showFieldLookInHowToPlay() {
  dialogs_.setFieldLook(playArea_->classic() ? classicFieldLook() : smoothFieldLook(game_.menu.kindMarks.checked()));
}

void MainWindow::showStatusLine(bool shown) {
  playArea_->setStatusLineShown(shown);
  game_.menu.statusLine.setChecked(shown);
  sizing_.followClientHeight();
}

// From the next game on: the best is played again when a game starts.
void MainWindow::racePaceAgainstBest(bool on) {
  replays_.pace().setOn(on);
  game_.menu.paceAgainstBest.setChecked(on);
  showStatusText();
}

// Only the game's own dialogs are laid out in game pixels and need the
// zoom; the desktop's standard boxes take the zoomed application font.
void MainWindow::zoomOwnDialog(QWidget& window) const {
  if (window.isWindow() && qobject_cast<QDialog*>(&window) != nullptr && window.testAttribute(Qt::WA_SetFont)) {
    zoomWidgetTree(window, sizing_.fontZoom());
  }
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  game_.menu.fullScreen.setChecked(isFullScreen());
  if (isMinimized()) game_.pause.begin();
}

// Once shown, the window knows its frame and its screen. The boxes of
// start-up wait until the window is on screen, to show centred on it.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous() && !ownerShown_) windowHandle()->installEventFilter(this);
  offerZoomsForScreen();
  connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::offerZoomsForScreen, Qt::UniqueConnection);
}

void MainWindow::offerZoomsForScreen() { sizing_.offerZoomsForScreen(); }

void MainWindow::childEvent(QChildEvent* event) {
  QMainWindow::childEvent(event);
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
}

// A dialog takes the zoom just before it shows, whenever it was made; the
// choices made in it are kept when it closes. Once the window is first
// exposed, the boxes that waited for it show.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) zoomOwnDialog(*static_cast<QWidget*>(watched));
  // The stage selection's choice is made in its dialog.
  if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(watched) != nullptr) choices_->keepSoon();
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() && !ownerShown_) {
    ownerShown_ = true;
    windowHandle()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { desktop_.ownerShown(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

// The sounds load once the first picture is on the screen: the module with
// Qt Multimedia, the audio devices and the decoded effects take a while.
// The history file opens then too: checking and migrating it is no
// business of the first picture.
void MainWindow::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (soundsQueued_) return;
  soundsQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    sounds_.load();
    history_.open();
  });
}

void MainWindow::keepHistory() {
  history_.onProblem = [this](const QString& problem) { desktop_.showWarning(problem); };
  game_.flow.setHistory(&history_);
  dialogs_.attachHistory(history_);
  // A history that cannot be read leaves every player the starting set and
  // no missed word.
  game_.practiceFocusOf = [this](const std::string& player) {
    if (!history_.readable()) return startingFocus();
    return practiceFocusOf(history_.connection(), QString::fromStdString(player),
                           QDateTime::currentMSecsSinceEpoch());
  };
  game_.missedWordsOf = [this](const std::string& player) {
    if (!history_.readable()) return std::vector<std::string>();
    return wordsToPractise(history_.connection(), QString::fromStdString(player));
  };
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const std::u32string keys = gameKeysFor(*event);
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
    choices_->keep();
    rememberWindow();
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::chooseWordList() {
  WordListDialog chooser(game_.wordSource.choice(), kSystemDictionaryFolder, wordListCounts_, this);
  if (chooser.exec() != QDialog::Accepted) return;
  game_.chooseWordList(chooser.choice());
  preferences_.setWordList(chooser.choice());
}

// A key may only move on the typed part, which nothing draws until the
// next tick in the classic picture; the smooth view shows it before this
// turn of the event loop ends, with the labels the key changed.
void MainWindow::typeIntoGame(const std::u32string& keys) {
  for (const char32_t key : keys) game_.keyTyped(key, keyClock_.elapsed());
  playArea_->smoothView().showTyping();
}

}  // namespace corvane
