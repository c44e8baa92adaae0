/*
 * Shows per-stage typing results as a table with a bold total row and a chart, or as a single line
 * when no stage exists. The constructor stacks the label, table, chart and a centred OK button in
 * one vertical layout. showModal fills everything through FormActivate before exec. showEvent fits
 * the margins, the columns and the dialog's size to the current font each time the dialog appears.
 * The table's size hint comes from its columns and a fixed number of rows, so the dialog's size
 * follows the content.
 */
#include "ui/TfmStatistics.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/DialogLook.h"

namespace corvane {

namespace {

// Rows the table shows before it scrolls: a long game leaves room for the
// chart.
constexpr int kRowsShown = 8;

const QStringList kColumns = {QStringLiteral("Stage"), QStringLiteral("Words typed"), QStringLiteral("Words missed"),
                              QStringLiteral("WPM"), QStringLiteral("Accuracy")};

// A read-only table as wide as its columns and a few rows high.
class StageTable : public QTableWidget {
 public:
  // The table starts with no rows and fillTable sets the count. The vertical scroll bar is always
  // on so that its width is counted in the size hint and the columns don't shift when rows
  // overflow.
  explicit StageTable(QWidget* parent) : QTableWidget(0, static_cast<int>(kColumns.size()), parent) {
    setHorizontalHeaderLabels(kColumns);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }

  QSize sizeHint() const override {
    // With no rows, the font's line height gives the row height.
    const int row = rowCount() > 0 ? rowHeight(0) : fontMetrics().height();
    const int frame = 2 * frameWidth();
    // The width is all columns plus the scroll bar and both frame edges. The height is the header
    // plus eight rows, so longer games scroll.
    return {horizontalHeader()->length() + verticalScrollBar()->sizeHint().width() + frame,
            horizontalHeader()->sizeHint().height() + kRowsShown * row + frame};
  }
  // Halving only the height lets the layout shorten the table in a small dialog while it stays as
  // wide as its columns.
  QSize minimumSizeHint() const override { return {sizeHint().width(), sizeHint().height() / 2}; }
};

QTableWidgetItem* cell(const QString& text, bool total) {
  // The table takes ownership of each new item once it is set.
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

void setRow(QTableWidget& table, int row, const QString& name, const StageStatistics& stage, bool total) {
  table.setItem(row, 0, cell(name, total));
  table.setItem(row, 1, cell(QString::number(stage.wordsTyped), total));
  table.setItem(row, 2, cell(QString::number(stage.wordsMissed), total));
  table.setItem(row, 3, cell(QString::number(stage.wordsPerMinute(), 'f', 1), total));
  // Accuracy is a fraction turned into a percentage with one decimal: 0.953 shows as 95.3 %.
  table.setItem(row, 4, cell(QStringLiteral("%1 %").arg(100.0 * stage.accuracy(), 0, 'f', 1), total));
}

}  // namespace

TfmStatistics::TfmStatistics(QWidget* parent)
    : QDialog(parent),
      lbNoGame(new QLabel(QStringLiteral("No game has been played yet.\nStart one with New Game (F2), and how it "
                                         "goes shows here, stage by stage."),
                          this)),
      tbStages(new StageTable(this)),
      Chart1(new StatisticsChart(this)),
      btOk(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QStringLiteral("Statistics"));
  giveDialogLook(*this);
  lbNoGame->setAlignment(Qt::AlignCenter);
  btOk->setDefault(true);
  connect(btOk, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btOk);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbNoGame, 1);
  // The chart's stretch of 2 against the table's 1 gives it twice the spare height. AlignHCenter
  // keeps the table at its hinted width instead of the full width.
  layout->addWidget(tbStages, 1, Qt::AlignHCenter);
  layout->addWidget(Chart1, 2);
  layout->addLayout(buttons);
}

void TfmStatistics::showModal(const TypingStatistics& statistics) {
  FormActivate(statistics);
  exec();
}

// The dialog shows either the game or the line that there is none yet.
void TfmStatistics::FormActivate(const TypingStatistics& statistics) {
  const bool played = !statistics.stages().empty();
  lbNoGame->setVisible(!played);
  tbStages->setVisible(played);
  Chart1->setVisible(played);
  // Filling runs even when nothing was played, so an empty game clears the rows left from the last
  // showing.
  fillTable(statistics);
  Chart1->setStages(statistics.stages());
  btOk->setFocus();
}

// The font may have grown with the window's zoom since the last showing.
void TfmStatistics::showEvent(QShowEvent* event) {
  // Margins and spacing follow one line height: a 16-pixel line gives margins of 16 and spacing of
  // 8.
  const int em = fontMetrics().height();
  layout()->setContentsMargins(em, em, em, em);
  layout()->setSpacing(em / 2);
  tbStages->resizeColumnsToContents();
  tbStages->resizeRowsToContents();
  // Activating the layout first makes sizeHint reflect the new margins and column widths before
  // the resize.
  layout()->activate();
  resize(sizeHint());
  QDialog::showEvent(event);
}

void TfmStatistics::fillTable(const TypingStatistics& statistics) {
  const auto& stages = statistics.stages();
  const int stageRows = static_cast<int>(stages.size());
  // Each stage gets one row and a total row follows them. With no stages the table has no rows,
  // not a lone total row.
  tbStages->setRowCount(stageRows == 0 ? 0 : stageRows + 1);
  if (stageRows == 0) return;
  for (int row = 0; row < stageRows; ++row) {
    const StageStatistics& stage = stages[static_cast<std::size_t>(row)];
    setRow(*tbStages, row, QString::number(stage.stage), stage, false);
  }
  setRow(*tbStages, stageRows, QStringLiteral("Total"), statistics.total(), true);
  // Stage 1 shows first, even if the table was scrolled down at an earlier showing.
  tbStages->scrollToTop();
}

}  // namespace corvane
