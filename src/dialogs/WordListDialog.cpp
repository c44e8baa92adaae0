/*
 * Builds the list rows in a fixed order: the built-in words, 01.txt when it is found, each
 * dictionary found in the folder, and Other file. rows_ and the list's items stay at the same
 * indexes. Dictionary rows start as counting. The counts object is asked to count them all, and a
 * timer polls it every 100 ms, turning each row into a word count or into unreadable as its answer
 * arrives. Choosing a row stores its choice and accepts, first asking for a path when the row is
 * Other file. Until then choice keeps the one passed in.
 */
#include "dialogs/WordListDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "data/BuiltInWords.h"
#include "data/SystemWordLists.h"
#include "dialogs/DialogLook.h"
#include "qt/QtText.h"

namespace corvane {

namespace {

const QString kTitle = QStringLiteral("Word list");
const QString kIntroduction =
    QStringLiteral("Words in any alphabet: choose the list the game takes its words from.");
const QString kBuiltInRow = QStringLiteral("English: the game's own %1 words");
const QString kClassicRow = QStringLiteral("01.txt: your own list in the game's folder");
const QString kCountingRow = QStringLiteral("%1 (%2): counting words\u2026");
const QString kCountedRow = QStringLiteral("%1 (%2): %3 words");
const QString kUnreadableRow = QStringLiteral("%1 (%2): cannot be read");
const QString kOtherFileRow = QStringLiteral("Other file\u2026");
const QString kFileQuestion = QStringLiteral("Choose a word list");
const QString kFileKinds = QStringLiteral("Word lists (*.txt *.lst *.dic);;All files (*)");
constexpr int kCountPollMs = 100;

QString fileNameOf(const std::filesystem::path& path) { return fromGameText(path.filename().string()); }

}  // namespace

WordListDialog::WordListDialog(const WordListChoice& current, const std::filesystem::path& dictionaryFolder,
                               WordListCounts& counts, QWidget* parent)
    : QDialog(parent), counts_(counts), list_(new QListWidget(this)), choice_(current) {
  setWindowTitle(kTitle);
  giveDialogLook(*this);
  askForFile = [this] { return QFileDialog::getOpenFileName(this, kFileQuestion, QString(), kFileKinds); };

  addRow({{WordListOrigin::BuiltIn, {}}, kBuiltInRow.arg(kBuiltInWordCount), std::nullopt});
  std::error_code noStatus;
  // The path is relative, so it is looked for in the working directory. The error_code form makes
  // a failed check read as absent instead of throwing.
  if (std::filesystem::is_regular_file("01.txt", noStatus)) addRow({{}, kClassicRow, std::nullopt});
  for (const SystemWordList& found : findSystemWordLists(dictionaryFolder)) {
    Row row{{WordListOrigin::Dictionary, found.path}, fromGameText(found.language), std::nullopt, true};
    addRow(std::move(row));
  }
  addRow({{WordListOrigin::File, {}}, kOtherFileRow, std::nullopt});

  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // The Other file row holds no path, so it stands for any file choice. If several rows matched,
    // the last one would stay current.
    const bool chosen = rows_[i].choice == current ||
                        (current.origin == WordListOrigin::File && rows_[i].choice.origin == WordListOrigin::File);
    if (chosen) list_->setCurrentRow(static_cast<int>(i));
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { chooseCurrentRow(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::itemActivated, this, [this] { chooseCurrentRow(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(kIntroduction, this));
  layout->addWidget(list_);
  layout->addWidget(buttons);
  resize(480, 360);

  std::vector<std::filesystem::path> dictionaries;
  for (const Row& row : rows_) {
    if (row.choice.origin == WordListOrigin::Dictionary) dictionaries.push_back(row.choice.path);
  }
  counts_.count(dictionaries);
  // The counts are taken once right away, so counts the shared object already has show without
  // waiting for the first poll.
  takeCounts();
  connect(&countPoll_, &QTimer::timeout, this, [this] { takeCounts(); });
  // The timer runs as long as the dialog lives, and takeCounts skips rows that are already
  // counted.
  countPoll_.start(kCountPollMs);
}

QStringList WordListDialog::rowTexts() const {
  QStringList texts;
  for (int i = 0; i < list_->count(); ++i) texts << list_->item(i)->text();
  return texts;
}

void WordListDialog::chooseRow(int row) {
  list_->setCurrentRow(row);
  chooseCurrentRow();
}

void WordListDialog::addRow(Row row) {
  rows_.push_back(std::move(row));
  list_->addItem(QString());
  showCount(rows_.size() - 1);
}

void WordListDialog::showCount(std::size_t index) {
  const Row& row = rows_[index];
  QString text = row.label;
  // Only dictionary rows carry a count; every other row shows its label as it is.
  if (row.choice.origin == WordListOrigin::Dictionary) {
    const QString file = fileNameOf(row.choice.path);
    if (row.counting) {
      text = kCountingRow.arg(row.label, file);
    } else if (row.words) {
      text = kCountedRow.arg(row.label, file).arg(*row.words);
    } else {
      text = kUnreadableRow.arg(row.label, file);
    }
  }
  list_->item(static_cast<int>(index))->setText(text);
}

void WordListDialog::takeCounts() {
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    Row& row = rows_[index];
    if (!row.counting) continue;
    const WordListCounts::Count count = counts_.countOf(row.choice.path);
    if (!count.known) continue;
    row.counting = false;
    row.words = count.words;
    showCount(index);
  }
}

void WordListDialog::chooseCurrentRow() {
  const int current = list_->currentRow();
  // When no row is current, nothing is chosen and the dialog stays open.
  if (current < 0) return;
  WordListChoice chosen = rows_[static_cast<std::size_t>(current)].choice;
  if (chosen.origin == WordListOrigin::File) {
    const QString file = askForFile();
    // An empty answer means the file dialog was cancelled, so this dialog stays open for another
    // choice.
    if (file.isEmpty()) return;
    chosen.path = file.toStdString();
  }
  choice_ = chosen;
  accept();
}

}  // namespace corvane
