#pragma once

#include <QChildEvent>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPaintEvent>
#include <QShowEvent>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Game.h"
#include "toolkit/Random.h"
#include "view/GameFieldModel.h"
#include "audio/ModuleSounds.h"
#include "view/PlayArea.h"
#include "app/Preferences.h"
#include "qt/QImageCanvas.h"
#include "qt/QtDesktop.h"
#include "dialogs/QtGameDialogs.h"
#include "history/HistoryDatabase.h"
#include "app/GameReplays.h"
#include "app/watching/ReplayWatching.h"
#include "app/RememberedChoices.h"
#include "app/WindowSizing.h"
#include "data/WordListCounts.h"

namespace corvane {

// The main window: it makes the game, shows its field, labels and menu,
// runs its timers and hands it the typed characters. It holds no focusable
// control, so typing always reaches the game.
//
// The window takes any size and the field fits it, or it stands at a
// whole-number zoom that fits the screen; full screen fits the screen. The
// field is drawn sharp from the game's state, or as the classic picture,
// as the player last chose.
class MainWindow : public QMainWindow {
 public:
  // With a zoom the window starts at it; without, the field fits the window
  // (the classic picture starts at a zoom that suits the screen). Without
  // a seed the game's random draws start from the time of day.
  // words: a word file for this run only.
  explicit MainWindow(std::optional<int> zoom = std::nullopt, std::optional<std::uint64_t> seed = std::nullopt,
                      std::optional<std::filesystem::path> words = std::nullopt);

  // Shows the window as it starts: a window that fits the field opens as
  // large as the screen's free area allows.
  void showAtStart();

  Game& game() { return game_; }
  QtDesktop& desktop() { return desktop_; }
  PlayArea& playArea() { return *playArea_; }
  WindowSizing& sizing() { return sizing_; }
  ModuleSounds& sounds() { return sounds_; }
  HistoryDatabase& history() { return history_; }
  ReplayWatching& replayWatching() { return *watching_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void offerZoomsForScreen();
  void showStatusLabels();
  void followTheDropTimer();
  void showLiveFigures();
  void queueStatusText();
  void showStatusText();
  void wireViewMenu();
  void showPauseOverPlay();
  void pauseWhenTheDesktopTakesFocus();
  void typeIntoGame(const std::u32string& keys);
  void keepHistory();
  // Settings > Words > Word list: the chooser, and the list it gives kept.
  void chooseWordList();

  void rememberWindow();
  void showClassicPixels(bool classic);
  void showFieldLookInHowToPlay();
  void showKindMarks(bool marks);
  void showStatusLine(bool shown);
  void racePaceAgainstBest(bool on);
  void zoomOwnDialog(QWidget& window) const;

  Preferences preferences_;
  QImageCanvas field_;
  QtDesktop desktop_;
  QtGameDialogs dialogs_;
  ModuleSounds sounds_{ModuleSounds::gameFolders()};
  Random random_;
  // The time each typed key comes at, for the typing speed.
  QElapsedTimer keyClock_;
  Game game_;
  // Every finished game; opened once the first picture is on the screen.
  HistoryDatabase history_{HistoryDatabase::defaultPath()};
  GameReplays replays_;
  GameFieldModel fieldModel_;
  PlayArea* playArea_;
  WindowSizing sizing_;
  RememberedChoices* choices_;
  ReplayWatching* watching_;
  // The system's word lists counted for the chooser, kept for the session.
  WordListCounts wordListCounts_;
  // Whether the boxes of start-up have had the window on screen to show on.
  bool ownerShown_ = false;
  bool soundsQueued_ = false;
  bool statusTextQueued_ = false;
};

}  // namespace corvane
