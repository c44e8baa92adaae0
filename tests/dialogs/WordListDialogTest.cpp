// The chooser lists the built-in words, 01.txt when present, each list of a
// (fake) dictionary folder by language with its number of practice words,
// and Other file; it gives back the row chosen. Counts outlive the chooser.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/WordListDialog.h"

namespace corvane {
namespace {

class WordListChooser : public ::testing::Test {
 protected:
  // The dictionary folder holds two lists plus a README file, which the expected rows never show.
  // The current folder becomes data_, where the 01.txt test writes its file. Ukrainian has 3 lines
  // and Polish 4, yet they count 2 and 3 words, so not every line counts as a practice word.
  WordListChooser() {
    write(dictionaries_.filePath("ukrainian"), "кіт\nКиїв\nп'ять\n");
    write(dictionaries_.filePath("polish"), "żółw\nźdźbło\nWarszawa\nkot\n");
    write(dictionaries_.filePath("README.select-wordlist"), "notes");
    QDir::setCurrent(data_.path());
  }
  ~WordListChooser() override { QDir::setCurrent(startDirectory_); }

  static void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // The chooser takes a std::filesystem::path, so the temporary folder's QString path is converted
  // here.
  std::filesystem::path dictionaries() const { return dictionaries_.path().toStdString(); }

  // The rows once every list is counted.
  static QStringList countedRows(const WordListDialog& chooser) {
    // The test polls every 20 ms while any row still reads "counting", giving up after 10 seconds.
    // A count that never finishes then fails with the counting text instead of hanging the test.
    QElapsedTimer waited;
    waited.start();
    while (chooser.rowTexts().join('\n').contains(QStringLiteral("counting")) && waited.elapsed() < 10000) {
      QTest::qWait(20);
    }
    return chooser.rowTexts();
  }

  QTemporaryDir dictionaries_;
  QTemporaryDir data_;
  // Member initialisers run before the constructor body, so this records the folder in force
  // before the constructor switches to data_, and the destructor goes back to it.
  const QString startDirectory_ = QDir::currentPath();
  // Last, so that counting stops before the folders go.
  WordListCounts counts_;
};

TEST_F(WordListChooser, ListsEveryListWithItsWords) {
  WordListDialog chooser({}, dictionaries(), counts_, nullptr);
  EXPECT_EQ(countedRows(chooser), (QStringList{
                                      "English: the game's own 1763 words",
                                      "Polish (polish): 3 words",
                                      "Ukrainian (ukrainian): 2 words",
                                      "Other file\u2026",
                                  }));
}

TEST_F(WordListChooser, OpensAgainWithItsCountsAndCountsAChangedListAgain) {
  { countedRows(WordListDialog({}, dictionaries(), counts_, nullptr)); }
  const QStringList counted = WordListDialog({}, dictionaries(), counts_, nullptr).rowTexts();
  EXPECT_EQ(counted[1], "Polish (polish): 3 words");
  EXPECT_EQ(counted[2], "Ukrainian (ukrainian): 2 words");

  // After Polish is rewritten with 5 lines, the Ukrainian row shows its stored count at once,
  // while Polish has to be counted again before it reads 5.
  write(dictionaries_.filePath("polish"), "żółw\nźdźbło\nkot\npies\nmysz\n");
  WordListDialog changed({}, dictionaries(), counts_, nullptr);
  EXPECT_EQ(changed.rowTexts()[2], "Ukrainian (ukrainian): 2 words");
  EXPECT_EQ(countedRows(changed)[1], "Polish (polish): 5 words");
}

// With 01.txt present, its row goes in at index 1, making five rows. Choosing it accepts the
// dialog with a default-constructed WordListChoice.
TEST_F(WordListChooser, Shows01TxtWhenTheDataFolderHasIt) {
  write(data_.filePath("01.txt"), "cat\n");
  WordListDialog chooser({}, dictionaries(), counts_, nullptr);
  const QStringList rows = countedRows(chooser);
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[1], "01.txt: your own list in the game's folder");
  chooser.chooseRow(1);
  EXPECT_EQ(chooser.result(), QDialog::Accepted);
  EXPECT_EQ(chooser.choice(), WordListChoice{});
}

// Without 01.txt, row 1 is Polish and row 3 is Other file. askForFile is replaced so no real file
// dialog opens. An empty answer means the dialog was cancelled and leaves the chooser not
// accepted.
TEST_F(WordListChooser, GivesBackTheChosenRow) {
  const std::filesystem::path polish = dictionaries() / "polish";
  struct Case {
    int row;
    QString file;  // the file dialog's answer
    std::optional<WordListChoice> chosen;
  };
  const Case cases[] = {
      {0, {}, WordListChoice{WordListOrigin::BuiltIn, {}}},
      {1, {}, WordListChoice{WordListOrigin::Dictionary, polish}},
      {3, QStringLiteral("/tmp/mine.txt"), WordListChoice{WordListOrigin::File, "/tmp/mine.txt"}},
      {3, QString(), std::nullopt},  // the file dialog cancelled
  };
  for (const Case& c : cases) {
    WordListDialog chooser({}, dictionaries(), counts_, nullptr);
    chooser.askForFile = [&c] { return c.file; };
    chooser.chooseRow(c.row);
    EXPECT_EQ(chooser.result() == QDialog::Accepted, c.chosen.has_value()) << c.row;
    if (c.chosen) {
      EXPECT_EQ(chooser.choice(), *c.chosen) << c.row;
    }
  }
}

// A folder that does not exist yields only the built-in and Other file rows. The rows are read at
// once, since nothing needs counting.
TEST_F(WordListChooser, AFolderThatCannotBeReadListsNoDictionary) {
  WordListDialog chooser({}, "/no/such/folder", counts_, nullptr);
  EXPECT_EQ(chooser.rowTexts(), (QStringList{"English: the game's own 1763 words", "Other file\u2026"}));
}

}  // namespace
}  // namespace corvane
