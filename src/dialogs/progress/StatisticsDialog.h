#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include "engine/typing/TypingStatistics.h"
#include "dialogs/progress/StatisticsChart.h"

namespace corvane {

// The statistics dialog: how the last game, or the running one, went stage
// by stage, as a table with a total row and as a chart. It only shows what
// it is given; nothing is kept.
class StatisticsDialog : public QDialog {
 public:
  explicit StatisticsDialog(QWidget* parent);

  // Fills the table and the chart and shows the dialog until OK, Enter,
  // Escape or the close box.
  void showModal(const TypingStatistics& statistics);

  const QTableWidget& table() const { return *stageTable_; }
  const StatisticsChart& chart() const { return *chart_; }
  const QLabel& noGameLabel() const { return *noGameLabel_; }
  QPushButton& okButton() { return *okButton_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showGame(const TypingStatistics& statistics);
  void fillTable(const TypingStatistics& statistics);

  QLabel* noGameLabel_;
  QTableWidget* stageTable_;
  StatisticsChart* chart_;
  QPushButton* okButton_;
};

}  // namespace corvane
