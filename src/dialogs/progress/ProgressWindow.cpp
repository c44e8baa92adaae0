/*
 * Builds the progress window and fills it from the history database. The constructor lays out the
 * controls, totals, chart, the keyboard picture with the list of unplaced characters beside it,
 * and the weakest and practice labels. It then fills the period, layout and colouring boxes, but
 * the player box stays empty until showPlayer reloads it. Choosing a player or a period runs
 * showFigures, which queries the history again for that player from the period's start, measured
 * from nowMs. Changing the layout or colouring only redraws the keyboard picture. The menu exports
 * the history to a folder or forgets the current player and reloads.
 */
#include "dialogs/progress/ProgressWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimeZone>
#include <QVBoxLayout>
#include <cmath>

#include "history/HistoryDatabase.h"
#include "history/HistoryExport.h"
#include "history/HistoryQueries.h"
#include "history/PracticeHistory.h"

namespace corvane {

namespace {

const QString kTitle = QStringLiteral("Progress");
const QString kMenu = QStringLiteral("&Progress");
const QString kExport = QStringLiteral("&Export…");
const QString kForget = QStringLiteral("&Forget this player…");
const QString kClose = QStringLiteral("&Close");
const QString kPlayer = QStringLiteral("Player:");
const QString kPeriod = QStringLiteral("Period:");
const QString kLayout = QStringLiteral("Keyboard:");
const QString kColouring = QStringLiteral("Colour by:");
const QString kByErrors = QStringLiteral("wrong keys");
const QString kByTime = QStringLiteral("time after the key before");
const QString kUnplaced = QStringLiteral("Not on this keyboard:");
const QString kWeakest = QStringLiteral("Weakest characters: %1");
const QString kNoWeakest = QStringLiteral("Weakest characters: none yet");
const QString kTotals = QStringLiteral("Games played: %1    Time spent typing: %2    Words typed: %3");
const QString kBestGame = QStringLiteral("    Best game: %1 points, stage %2, on %3");
const QString kHours = QStringLiteral("%1 h %2 min");
const QString kMinutes = QStringLiteral("%1 min");
const QString kExportTitle = QStringLiteral("Export the history to a folder");
const QString kExported = QStringLiteral("The history is in games.csv and keys.csv in %1.");
const QString kForgetQuestion =
    QStringLiteral("Forget every game of %1? The history keeps nothing of them, and this cannot be undone.");
const QString kNotForgotten = QStringLiteral("The games of %1 could not be forgotten.");
const QString kNoHistory = QStringLiteral("The history cannot be read.");
const QString kPractised = QStringLiteral("Practised: %1");
// "q since 17 Dec: 50 % wrong → 10 %, 420 → 310 ms, better"
const QString kTrained = QStringLiteral("%1 since %2: %3 % wrong → %4 %%5, %6");
const QString kTrainedTimes = QStringLiteral(", %1 → %2 ms");
const QString kTrendBetter = QStringLiteral("better");
const QString kTrendSame = QStringLiteral("about the same");
const QString kTrendWorse = QStringLiteral("worse");
const QString kTrendTooFew = QStringLiteral("too few keys yet to tell");

struct PeriodChoice {
  QString text;
  ProgressPeriod period;
};
// The order here is the order in the period box; period() and setPeriod translate between box
// index and period through it.
const PeriodChoice kPeriods[] = {{QStringLiteral("last 7 days"), ProgressPeriod::Week},
                                 {QStringLiteral("last 30 days"), ProgressPeriod::Month},
                                 {QStringLiteral("last year"), ProgressPeriod::Year},
                                 {QStringLiteral("all time"), ProgressPeriod::AllTime}};

// Truncates to whole minutes: 3,725,000 ms is 62 min, shown as "1 h 2 min"; 59,999 ms shows "0
// min".
QString duration(std::uint64_t ms) {
  const auto minutes = static_cast<long long>(ms / 60000);
  return minutes >= 60 ? kHours.arg(minutes / 60).arg(minutes % 60) : kMinutes.arg(minutes);
}

// Default clock for nowMs, used until a test replaces it.
std::int64_t systemNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// TooFewKeys, and any value the switch does not name, falls through to the too-few text.
QString trendText(Trend trend) {
  switch (trend) {
    case Trend::Better: return kTrendBetter;
    case Trend::Worse: return kTrendWorse;
    case Trend::AboutTheSame: return kTrendSame;
    case Trend::TooFewKeys: break;
  }
  return kTrendTooFew;
}

// One line per character the latest practice trained; empty when the
// player has not practised characters.
QString practisedText(const std::vector<TrainedProgress>& progress) {
  QStringList lines;
  for (const TrainedProgress& trained : progress) {
    constexpr std::int64_t kMsPerDay = 86'400'000;
    // sinceDay counts whole days since the epoch. It is turned back into milliseconds and read as
    // a UTC date so the local zone cannot shift it to the neighbouring day; sinceDay 2 becomes
    // 172,800,000 ms.
    const QDate day = QDateTime::fromMSecsSinceEpoch(trained.sinceDay * kMsPerDay, QTimeZone::utc()).date();
    const auto percent = [](double rate) { return QString::number(std::lround(100 * rate)); };
    // Times are shown only when both means are positive; otherwise the line gives only the
    // wrong-key shares.
    const QString times = trained.before.meanMs() > 0 && trained.since.meanMs() > 0
                              ? kTrainedTimes.arg(std::lround(trained.before.meanMs()))
                                    .arg(std::lround(trained.since.meanMs()))
                              : QString();
    // One code point becomes a QString, two UTF-16 units for a character outside the basic plane.
    lines << kTrained.arg(QString::fromUcs4(&trained.character, 1), QLocale().toString(day, QLocale::ShortFormat),
                          percent(trained.before.errorRate()), percent(trained.since.errorRate()), times,
                          trendText(trendOf(trained)));
  }
  // All trained characters share one line after "Practised:", separated by semicolons.
  return lines.isEmpty() ? QString() : kPractised.arg(lines.join(QStringLiteral("; ")));
}

}  // namespace

ProgressWindow::ProgressWindow(HistoryDatabase& history, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      nowMs(systemNowMs),
      history_(history),
      players_(new QComboBox),
      periods_(new QComboBox),
      layouts_(new QComboBox),
      colourings_(new QComboBox),
      totals_(new QLabel),
      weakest_(new QLabel),
      practice_(new QLabel),
      chart_(new ProgressChart),
      keyboard_(new KeyboardPicture),
      unplaced_(new QListWidget) {
  setWindowTitle(kTitle);
  buildMenu();
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->addWidget(buildControls());
  column->addWidget(totals_);
  column->addWidget(chart_, 3);
  auto* keyboardRow = new QHBoxLayout;
  keyboardRow->addWidget(keyboard_, 3);
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(kUnplaced));
  side->addWidget(unplaced_);
  keyboardRow->addLayout(side, 1);
  column->addLayout(keyboardRow, 2);
  weakest_->setWordWrap(true);
  column->addWidget(weakest_);
  practice_->setWordWrap(true);
  column->addWidget(practice_);
  setCentralWidget(page);
  const int em = fontMetrics().height();
  resize(64 * em, 48 * em);

  for (const PeriodChoice& choice : kPeriods) periods_->addItem(choice.text);
  // Index 1, the last 30 days, is the default period.
  periods_->setCurrentIndex(1);
  for (const KeyboardLayout& layout : keyboardLayouts()) layouts_->addItem(layout.name);
  // The combo box signals are connected only below, so neither adding items nor this
  // setCurrentIndex reaches the layout handler. The picture is therefore given its layout
  // directly.
  const int systemLayout = layoutIndexFor(QGuiApplication::inputMethod()->locale());
  layouts_->setCurrentIndex(systemLayout);
  keyboard_->setLayout(keyboardLayouts()[static_cast<std::size_t>(systemLayout)]);
  // Index 0 colours by errors and index 1 by time, matching the test at the colouring handler.
  colourings_->addItems({kByErrors, kByTime});

  // activated fires only when the user chooses; setCurrentIndex in code does not emit it, so
  // showPlayer and setPeriod call showFigures themselves.
  connect(players_, &QComboBox::activated, this, [this] { showFigures(); });
  connect(periods_, &QComboBox::activated, this, [this] { showFigures(); });
  // currentIndexChanged also fires on changes made in code and reports −1 when the box empties,
  // which has no layout. The unplaced list is refilled because which characters have a key depends
  // on the layout; the key figures already in the picture are kept, so no query is needed.
  connect(layouts_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    keyboard_->setLayout(keyboardLayouts()[static_cast<std::size_t>(index)]);
    unplaced_->clear();
    unplaced_->addItems(keyboard_->unplacedCharacters());
  });
  connect(colourings_, &QComboBox::currentIndexChanged, this, [this](int index) {
    keyboard_->setColouring(index == 1 ? KeyboardPicture::Colouring::ByTime : KeyboardPicture::Colouring::ByErrors);
  });
}

void ProgressWindow::buildMenu() {
  QMenu* menu = menuBar()->addMenu(kMenu);
  connect(menu->addAction(kExport), &QAction::triggered, this, [this] { exportHistoryToFolder(); });
  connect(menu->addAction(kForget), &QAction::triggered, this, [this] { forgetPlayer(); });
  menu->addSeparator();
  connect(menu->addAction(kClose), &QAction::triggered, this, &QWidget::close);
}

QWidget* ProgressWindow::buildControls() {
  auto* controls = new QWidget;
  auto* row = new QHBoxLayout(controls);
  row->setContentsMargins(0, 0, 0, 0);
  // Each label goes before its box, with one em of space after the pair.
  for (const auto& [text, box] : {std::pair{kPlayer, players_}, std::pair{kPeriod, periods_},
                                  std::pair{kLayout, layouts_}, std::pair{kColouring, colourings_}}) {
    row->addWidget(new QLabel(text));
    row->addWidget(box);
    row->addSpacing(fontMetrics().height());
  }
  row->addStretch();
  return controls;
}

QStringList ProgressWindow::players() const {
  QStringList names;
  for (int index = 0; index < players_->count(); ++index) names << players_->itemText(index);
  return names;
}

QStringList ProgressWindow::unplacedCharacters() const {
  QStringList items;
  for (int row = 0; row < unplaced_->count(); ++row) items << unplaced_->item(row)->text();
  return items;
}

void ProgressWindow::showPlayer(const QString& player) {
  players_->clear();
  // When the history cannot be read the box stays empty, and showFigures then shows the message.
  if (history_.readable()) players_->addItems(historyPlayers(history_.connection()));
  const int index = players_->findText(player);
  // An unknown or empty name falls back to the first entry.
  players_->setCurrentIndex(index >= 0 ? index : 0);
  showFigures();
}

void ProgressWindow::setPeriod(ProgressPeriod period) {
  for (std::size_t index = 0; index < std::size(kPeriods); ++index) {
    // A period that is not in kPeriods leaves the current choice.
    if (kPeriods[index].period == period) periods_->setCurrentIndex(static_cast<int>(index));
  }
  showFigures();
}

ProgressPeriod ProgressWindow::period() const {
  // With no current entry (−1) the first period is used.
  const int index = std::max(0, periods_->currentIndex());
  return kPeriods[static_cast<std::size_t>(index)].period;
}

void ProgressWindow::showFigures() {
  // Clears every figure so nothing from an earlier reading stays on screen.
  if (!history_.readable()) {
    totals_->setText(kNoHistory);
    chart_->setDays({});
    keyboard_->setKeys({});
    weakest_->clear();
    practice_->clear();
    return;
  }
  const QString player = players_->currentText();
  // The start is reckoned from nowMs, so a test that fixes the clock gets the same figures every
  // run.
  const std::int64_t since = periodStartMs(period(), nowMs());
  const std::vector<GameFigures> games = gamesOf(history_.connection(), player, since);
  const std::vector<KeyFigures> keys = keysOf(history_.connection(), player, since);
  chart_->setDays(figuresByDay(games));
  const ProgressTotals totals = totalsOf(games);
  QString text = kTotals.arg(totals.gamesPlayed).arg(duration(totals.playedMs)).arg(totals.wordsTyped);
  if (totals.bestGame) {
    // The best game's date is read in local time, unlike the UTC days of the practice line.
    const QDate day = QDateTime::fromMSecsSinceEpoch(totals.bestGame->startedAtMs).date();
    text += kBestGame.arg(totals.bestGame->score)
                .arg(totals.bestGame->stageReached)
                .arg(QLocale().toString(day, QLocale::ShortFormat));
  }
  totals_->setText(text);
  keyboard_->setKeys(keys);
  unplaced_->clear();
  // Which characters are unplaced depends on the keys just set, so the list is refilled after
  // setKeys.
  unplaced_->addItems(keyboard_->unplacedCharacters());
  const QStringList weakest = weakestKeys(keys);
  weakest_->setText(weakest.isEmpty() ? kNoWeakest : kWeakest.arg(weakest.join(QStringLiteral("; "))));
  // The practice line is not limited to the period: no start time is passed.
  const QString practised = practisedText(practiceProgressOf(history_.connection(), player));
  practice_->setText(practised);
  // Hidden when empty; practiceText then reports nothing.
  practice_->setVisible(!practised.isEmpty());
}

void ProgressWindow::exportHistoryToFolder() {
  if (!history_.readable()) {
    QMessageBox::warning(this, kTitle, kNoHistory);
    return;
  }
  const QString folder = QFileDialog::getExistingDirectory(this, kExportTitle, QDir::homePath());
  // An empty path means the dialog was cancelled.
  if (folder.isEmpty()) return;
  // An empty result means success; any other text is the problem, shown as a warning.
  const QString problem = exportHistory(history_.connection(), folder);
  if (problem.isEmpty()) {
    QMessageBox::information(this, kTitle, kExported.arg(QDir::toNativeSeparators(folder)));
  } else {
    QMessageBox::warning(this, kTitle, problem);
  }
}

void ProgressWindow::forgetPlayer() {
  const QString player = players_->currentText();
  if (player.isEmpty()) return;
  if (QMessageBox::question(this, kTitle, kForgetQuestion.arg(player)) != QMessageBox::Yes) return;
  if (!history_.forgetPlayer(player)) QMessageBox::warning(this, kTitle, kNotForgotten.arg(player));
  // The players are reloaded even if forgetting failed; the empty name selects the first remaining
  // player.
  showPlayer(QString());
}

}  // namespace corvane
