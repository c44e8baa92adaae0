#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include "engine/TypingStatistics.h"
#include "ui/StatisticsChart.h"

namespace corvane {

// The statistics dialog: how the last game, or the running one, went stage
// by stage, as a table with a total row and as a chart. It only shows what
// it is given; nothing is kept.
class TfmStatistics : public QDialog {
 public:
  explicit TfmStatistics(QWidget* parent);

  // Fills the table and the chart and shows the dialog until OK, Enter,
  // Escape or the close box.
  void showModal(const TypingStatistics& statistics);

  const QTableWidget& table() const { return *tbStages; }
  const StatisticsChart& chart() const { return *Chart1; }
  const QLabel& noGameLabel() const { return *lbNoGame; }
  QPushButton& okButton() { return *btOk; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormActivate(const TypingStatistics& statistics);
  void fillTable(const TypingStatistics& statistics);

  QLabel* lbNoGame;
  QTableWidget* tbStages;
  StatisticsChart* Chart1;
  QPushButton* btOk;
};

}  // namespace corvane
