#pragma once

#include <QDialog>
#include <QString>
#include <QTreeWidget>
#include <vector>

#include "replay/ReplayFolder.h"

namespace corvane {

// Game > Replays: the recorded games, the latest first, with their player,
// date, final stage, score and length; the chosen one is watched.
class ReplayListDialog : public QDialog {
 public:
  ReplayListDialog(const std::vector<ReplaySummary>& replays, QWidget* parent);

  // The file of the chosen game once the dialog was accepted.
  QString chosenFile() const;

 private:
  QTreeWidget* list_;
};

// "3:07": minutes and seconds of a recorded game.
QString replayLength(std::int64_t ms);

}  // namespace corvane
