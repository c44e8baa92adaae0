/*
 * Lists replay summaries as plain rows in a tree, one row per summary in the order given. Each row
 * keeps its file path under a hidden role of its first column. Watch or activating a row accepts
 * the dialog, and chosenFile then reads the path from whichever row is current.
 */
#include "dialogs/ReplayListDialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/QtText.h"

namespace corvane {

namespace {

const QString kTitle = QStringLiteral("Replays");
const QString kWatch = QStringLiteral("Watch");
const QStringList kColumns = {QStringLiteral("Player"), QStringLiteral("Date"), QStringLiteral("Stage"),
                              QStringLiteral("Score"), QStringLiteral("Length"), QStringLiteral("Kind")};
// A practice's score comes from words chosen for the player: the list says
// which games were practices.
const QString kGame = QStringLiteral("game");
const QString kPractice = QStringLiteral("practice");
constexpr int kFileRole = Qt::UserRole;

QTreeWidgetItem* rowOf(const ReplaySummary& replay) {
  auto* row = new QTreeWidgetItem(
      {fromGameText(replay.playerName),
       QDateTime::fromSecsSinceEpoch(replay.startedAt).toString(QStringLiteral("yyyy-MM-dd hh:mm")),
       QString::number(replay.finalStage), QString::number(replay.finalScore), replayLength(replay.lengthMs),
       replay.practice ? kPractice : kGame});
  // The path rides on the row itself, so chosenFile needs nothing but the current item.
  row->setData(0, kFileRole, QString::fromStdString(replay.file.string()));
  // The stage, score and length columns read as numbers, so they align right.
  for (const int number : {2, 3, 4}) row->setTextAlignment(number, Qt::AlignRight | Qt::AlignVCenter);
  return row;
}

}  // namespace

QString replayLength(std::int64_t ms) {
  const std::int64_t seconds = ms / 1000;
  // Only whole seconds count: 65999 ms gives 65 s, shown as 1:05, and anything under a second
  // shows 0:00.
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

ReplayListDialog::ReplayListDialog(const std::vector<ReplaySummary>& replays, QWidget* parent)
    : QDialog(parent), list_(new QTreeWidget(this)) {
  setWindowTitle(kTitle);
  list_->setHeaderLabels(kColumns);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  for (const ReplaySummary& replay : replays) list_->addTopLevelItem(rowOf(replay));
  for (int column = 0; column < kColumns.size(); ++column) list_->resizeColumnToContents(column);
  // With no replays there is no first row, so nothing is current and chosenFile gives an empty
  // string; Watch is disabled below for the same case.
  list_->setCurrentItem(list_->topLevelItem(0));
  list_->setMinimumWidth(list_->header()->length() + 40);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  QPushButton* watch = buttons->addButton(kWatch, QDialogButtonBox::AcceptRole);
  watch->setEnabled(!replays.empty());
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double-click or Enter on a row accepts, as Watch does.
  connect(list_, &QTreeWidget::itemActivated, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(buttons);
}

QString ReplayListDialog::chosenFile() const {
  const QTreeWidgetItem* row = list_->currentItem();
  return row ? row->data(0, kFileRole).toString() : QString();
}

}  // namespace corvane
