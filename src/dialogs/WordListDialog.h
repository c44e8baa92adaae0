#pragma once

#include <QDialog>
#include <QListWidget>
#include <QTimer>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "data/WordListChoice.h"
#include "data/WordListCounts.h"

namespace corvane {

// The chooser of Settings > Words > Word list: the built-in English words,
// 01.txt when the data folder has it, each word list of the system's
// dictionary folder by its language with the number of words it gives, and
// any other file. The lists are shown at once and counted behind the dialog
// by counts that outlive it, a count appearing when it is done: a dictionary
// of millions of lines takes a second or two to count.
class WordListDialog : public QDialog {
 public:
  WordListDialog(const WordListChoice& current, const std::filesystem::path& dictionaryFolder,
                 WordListCounts& counts, QWidget* parent);

  // The choice made when the dialog was accepted.
  const WordListChoice& choice() const { return choice_; }
  // The texts of the rows, top to bottom.
  QStringList rowTexts() const;
  // Chooses the row at this index as a click and OK would.
  void chooseRow(int row);
  // Asks for the file of "Other file..."; a test may put its answer here.
  std::function<QString()> askForFile;

 private:
  struct Row {
    WordListChoice choice;
    QString label;
    // Counted behind the dialog; the system's lists only.
    std::optional<std::size_t> words;
    bool counting = false;
  };

  void addRow(Row row);
  void showCount(std::size_t row);
  void takeCounts();
  void chooseCurrentRow();

  WordListCounts& counts_;
  QListWidget* list_;
  std::vector<Row> rows_;
  WordListChoice choice_;
  QTimer countPoll_;
};

}  // namespace corvane
