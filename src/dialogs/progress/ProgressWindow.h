#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <functional>

#include "dialogs/progress/KeyboardPicture.h"
#include "dialogs/progress/ProgressChart.h"
#include "history/ProgressFigures.h"

namespace corvane {

class HistoryDatabase;

// The player's progress over days, beside the game and never modal: the
// chosen player's speed and accuracy by day, the period's best game and
// totals, the keyboard coloured by each key's errors or time, the
// characters the layout has no key for, and the five weakest characters in
// words. Its menu exports the history as CSV and forgets a player.
class ProgressWindow : public QMainWindow {
 public:
  ProgressWindow(HistoryDatabase& history, QWidget* parent = nullptr);

  // Reads the history again, showing this player if the history has them,
  // else the one who played last.
  void showPlayer(const QString& player);
  void setPeriod(ProgressPeriod period);

  // What it shows, for tests.
  QString player() const { return players_->currentText(); }
  const ProgressChart& chart() const { return *chart_; }
  const KeyboardPicture& keyboard() const { return *keyboard_; }
  QString totalsText() const { return totals_->text(); }
  QString weakestText() const { return weakest_->text(); }
  QString practiceText() const { return practice_->isHidden() ? QString() : practice_->text(); }
  QStringList unplacedCharacters() const;
  QStringList players() const;

  // Now, in milliseconds since 1970; a test may fix it.
  std::function<std::int64_t()> nowMs;

 private:
  void buildMenu();
  QWidget* buildControls();
  void showFigures();
  void exportHistoryToFolder();
  void forgetPlayer();
  ProgressPeriod period() const;

  HistoryDatabase& history_;
  QComboBox* players_;
  QComboBox* periods_;
  QComboBox* layouts_;
  QComboBox* colourings_;
  QLabel* totals_;
  QLabel* weakest_;
  QLabel* practice_;
  ProgressChart* chart_;
  KeyboardPicture* keyboard_;
  QListWidget* unplaced_;
};

}  // namespace corvane
