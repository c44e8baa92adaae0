/*
 * Builds the statistics dialog: a label for when no game has been played, a read-only table of
 * stage figures with a bold total row, a chart and an OK button. showModal calls showGame, which
 * switches between the label and the table with the chart depending on whether any stage exists,
 * fills the table through fillTable, setRow and cell, and passes the stages to the chart. Only
 * then does exec show the dialog, so showEvent sizes margins, columns and the window to content
 * that is already filled.
 */
#include "dialogs/progress/StatisticsDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "dialogs/DialogLook.h"

namespace corvane {

namespace {

// Rows the table shows before it scrolls: a long game leaves room for the
// chart.
constexpr int kRowsShown = 8;

// Column positions here are the indices setRow writes, 0 to 5, and the header tips follow the same
// order.
const QStringList kColumns = {QStringLiteral("Stage"),      QStringLiteral("Words typed"), QStringLiteral("Words missed"),
                              QStringLiteral("Typing WPM"), QStringLiteral("Net WPM"),     QStringLiteral("Accuracy")};

// One tip per column, with none for the first three; the constructor looks up a header item for
// each tip, so this list must not be longer than kColumns.
const QStringList kColumnTips = {
    QString(), QString(), QString(),
    QStringLiteral("How fast you type: keys a minute while typing a word, from its first key to its last; five keys "
                   "make a word"),
    QStringLiteral("Correct keys over the stage's whole play time, waiting for words included; five keys make a word"),
    QStringLiteral("Correct keys out of all keys; a space or Enter right after a finished word does not count")};

// What a stage that has not run yet shows instead of a figure.
const QString kNoFigure = QStringLiteral("\u2013");

// A read-only table as wide as its columns and a few rows high.
class StatisticsTable : public QTableWidget {
 public:
  // Starts with no rows; fillTable sets the row count on each showing.
  explicit StatisticsTable(QWidget* parent) : QTableWidget(0, static_cast<int>(kColumns.size()), parent) {
    setHorizontalHeaderLabels(kColumns);
    for (int column = 0; column < kColumnTips.size(); ++column) {
      horizontalHeaderItem(column)->setToolTip(kColumnTips[column]);
    }
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar is always shown, so the width sizeHint reserves for it is always taken,
    // however many rows there are.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }

  // Width is the summed column widths plus the scroll bar and both frame edges; height is the
  // header plus kRowsShown rows. With 20-pixel rows, a 24-pixel header and a 1-pixel frame, that
  // gives 24 + 160 + 2 = 186. An empty table uses the font height as the row height.
  QSize sizeHint() const override {
    const int row = rowCount() > 0 ? rowHeight(0) : fontMetrics().height();
    const int frame = 2 * frameWidth();
    return {horizontalHeader()->length() + verticalScrollBar()->sizeHint().width() + frame,
            horizontalHeader()->sizeHint().height() + kRowsShown * row + frame};
  }
  // Keeps the full width but lets the height shrink to half; the scroll bar then reaches the
  // hidden rows.
  QSize minimumSizeHint() const override { return {sizeHint().width(), sizeHint().height() / 2}; }
};

// The item goes straight into setItem, and the table takes ownership of it.
QTableWidgetItem* cell(const QString& text, bool total) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (total) {
    // Bold alone: family and size stay the table's, at any zoom.
    QFont bold;
    bold.setBold(true);
    item->setFont(bold);
  }
  return item;
}

// Word counts always show. The three rate columns show the dash for a stage that has not run, and
// accuracy turns a fraction into a percentage, so 0.934 becomes "93.4 %".
void setRow(QTableWidget& table, int row, const QString& name, const StageStatistics& stage, bool total) {
  table.setItem(row, 0, cell(name, total));
  table.setItem(row, 1, cell(QString::number(stage.wordsTyped), total));
  table.setItem(row, 2, cell(QString::number(stage.wordsMissed), total));
  const bool ran = stage.hasRun();
  table.setItem(row, 3, cell(ran ? QString::number(stage.typingSpeed(), 'f', 1) : kNoFigure, total));
  table.setItem(row, 4, cell(ran ? QString::number(stage.netRate(), 'f', 1) : kNoFigure, total));
  table.setItem(row, 5, cell(ran ? QStringLiteral("%1 %").arg(100.0 * stage.accuracy(), 0, 'f', 1) : kNoFigure, total));
}

}  // namespace

StatisticsDialog::StatisticsDialog(QWidget* parent)
    : QDialog(parent),
      noGameLabel_(new QLabel(QStringLiteral("No game has been played yet.\nStart one with New Game (F2), and how it "
                                         "goes shows here, stage by stage."),
                          this)),
      stageTable_(new StatisticsTable(this)),
      chart_(new StatisticsChart(this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QStringLiteral("Statistics"));
  giveDialogLook(*this);
  noGameLabel_->setAlignment(Qt::AlignCenter);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  // The chart's stretch of 2 gives it twice the table's share of spare height. The label is hidden
  // whenever the other two are shown.
  layout->addWidget(noGameLabel_, 1);
  layout->addWidget(stageTable_, 1, Qt::AlignHCenter);
  layout->addWidget(chart_, 2);
  layout->addLayout(buttons);
}

// The dialog is filled before exec, because the resizing in showEvent measures the filled table.
void StatisticsDialog::showModal(const TypingStatistics& statistics) {
  showGame(statistics);
  exec();
}

// The dialog shows either the game or the line that there is none yet.
void StatisticsDialog::showGame(const TypingStatistics& statistics) {
  const bool played = !statistics.stages().empty();
  noGameLabel_->setVisible(!played);
  stageTable_->setVisible(played);
  chart_->setVisible(played);
  // Runs even with no stages, so it clears the rows left from an earlier showing.
  fillTable(statistics);
  chart_->setStages(statistics.stages());
  // With OK as the default button, focusing it lets Enter close the dialog at once.
  okButton_->setFocus();
}

// The font may have grown with the window's zoom since the last showing.
void StatisticsDialog::showEvent(QShowEvent* event) {
  // Every spacing follows the font height: at 16 pixels the margins are 16 and the spacing is 8.
  const int em = fontMetrics().height();
  layout()->setContentsMargins(em, em, em, em);
  layout()->setSpacing(em / 2);
  stageTable_->resizeColumnsToContents();
  stageTable_->resizeRowsToContents();
  // The layout is activated first so that sizeHint already accounts for the new margins and column
  // widths.
  layout()->activate();
  resize(sizeHint());
  QDialog::showEvent(event);
}

void StatisticsDialog::fillTable(const TypingStatistics& statistics) {
  const auto& stages = statistics.stages();
  const int stageRows = static_cast<int>(stages.size());
  // One extra row holds the total. With no stages there is no row at all, not even a lone total.
  stageTable_->setRowCount(stageRows == 0 ? 0 : stageRows + 1);
  if (stageRows == 0) return;
  for (int row = 0; row < stageRows; ++row) {
    const StageStatistics& stage = stages[static_cast<std::size_t>(row)];
    setRow(*stageTable_, row, QString::number(stage.stage), stage, false);
  }
  setRow(*stageTable_, stageRows, QStringLiteral("Total"), statistics.total(), true);
  // The total is the last row, so scrolling to the top shows the first stages.
  stageTable_->scrollToTop();
}

}  // namespace corvane
