#pragma once

#include <QWidget>

#include "engine/GameDialogs.h"

namespace corvane {

class TMainForm;
class TfmAbout;
class TfmScore;
class TfmSelectStage;
class TfmStatistics;

// The game's dialogs as Qt windows over the main window. They are made
// once, after the game has started up, and live as long as the main window.
class QtGameDialogs : public GameDialogs {
 public:
  explicit QtGameDialogs(QWidget& mainWindow) : mainWindow_(mainWindow) {}

  void create(TMainForm& game);

  void showScoreList(const ScoreTable& scores) override;
  void showSelectStage() override;
  void showStatistics(const TypingStatistics& statistics) override;
  void showAbout() override;
  void closeMainWindow() override;

 private:
  QWidget& mainWindow_;
  TfmAbout* fmAbout_ = nullptr;
  TfmSelectStage* fmSelectStage_ = nullptr;
  TfmScore* fmScore_ = nullptr;
  TfmStatistics* fmStatistics_ = nullptr;
};

}  // namespace corvane
