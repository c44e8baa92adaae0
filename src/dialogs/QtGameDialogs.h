#pragma once

#include <QWidget>

#include "engine/GameDialogs.h"
#include "view/FirstScreen.h"

namespace corvane {

class AboutDialog;
class Game;
class HistoryDatabase;
class HowToPlayWindow;
class ProgressWindow;
class ScoreListDialog;
class StageDialog;
class StatisticsDialog;

// The game's dialogs as Qt windows over the main window. Each is made the
// first time it is shown, which keeps start-up light, and then lives as long
// as the main window, keeping what it shows between showings.
class QtGameDialogs : public GameDialogs {
 public:
  explicit QtGameDialogs(QWidget& mainWindow) : mainWindow_(mainWindow) {}

  // The game whose stage selection the stage dialog sets.
  void attach(Game& game) { game_ = &game; }
  // The colours and marks the field shows, for the How to play window.
  void setFieldLook(FieldLook look);
  // The history the Progress window reads; without it the entry shows
  // nothing.
  void attachHistory(HistoryDatabase& history) { history_ = &history; }

  void showScoreList(const ScoreTable& scores, int markedEntry) override;
  void showStageSelection() override;
  void showStatistics(const TypingStatistics& statistics) override;
  void showProgress(const std::string& lastPlayer) override;
  void showAbout() override;
  void showHowToPlay() override;
  void closeMainWindow() override;

 private:
  AboutDialog& aboutDialog();
  HowToPlayWindow& howToPlayWindow();
  StageDialog& stageDialog();
  ScoreListDialog& scoreListDialog();
  StatisticsDialog& statisticsDialog();

  QWidget& mainWindow_;
  Game* game_ = nullptr;
  AboutDialog* aboutDialog_ = nullptr;
  HowToPlayWindow* howToPlayWindow_ = nullptr;
  FieldLook fieldLook_ = classicFieldLook();
  StageDialog* stageDialog_ = nullptr;
  ScoreListDialog* scoreListDialog_ = nullptr;
  StatisticsDialog* statisticsDialog_ = nullptr;
  HistoryDatabase* history_ = nullptr;
  ProgressWindow* progressWindow_ = nullptr;
};

}  // namespace corvane
