// The export writes the history as RFC 4180 CSV in UTF-8: names with
// quotes, commas, line breaks and any alphabet come back as they were.
#include "history/HistoryExport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "HistoryFiles.h"

namespace corvane::testing {
namespace {

using Records = std::vector<QStringList>;

// A reader as RFC 4180 describes the format, for the round trip.
Records readCsv(const QByteArray& bytes) {
  // Decoding once means multi-byte UTF-8 names are compared as characters. The loop is a state
  // machine: quoted says whether a quoted section is open, and field and record collect the
  // output.
  const QString text = QString::fromUtf8(bytes);
  Records records;
  QStringList record;
  QString field;
  bool quoted = false;
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar c = text[at];
    if (quoted) {
      // Inside quotes, a doubled quote is an escaped quote: one is kept and the second is skipped.
      // For example, "a ""b""" reads as a "b".
      if (c == QLatin1Char('"') && at + 1 < text.size() && text[at + 1] == QLatin1Char('"')) {
        field += c;
        ++at;
      } else if (c == QLatin1Char('"')) {
        // A single quote closes the section. Any later characters still go into the same field
        // until a comma.
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = true;
    } else if (c == QLatin1Char(',')) {
      record << field;
      field.clear();
    } else if (c == QLatin1Char('\r') && at + 1 < text.size() && text[at + 1] == QLatin1Char('\n')) {
      record << field;
      records.push_back(record);
      record.clear();
      field.clear();
      ++at;
    } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      ADD_FAILURE() << "a line break outside quotes at " << at;
    } else {
      field += c;
    }
  }
  // Leftover text means the last record had no closing CR LF, and that record is not returned.
  EXPECT_TRUE(field.isEmpty() && record.isEmpty()) << "the last record ends in CR LF";
  return records;
}

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  // A missing file gives empty bytes and so zero records, which makes the size assertion fail
  // cleanly.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class HistoryExportTest : public HistoryFolder {};

TEST_F(HistoryExportTest, NamesOfAnyKindComeBackAsTheyWere) {
  // The names mix quotes, commas, an embedded CR LF and multi-byte UTF-8 characters.
  const std::vector<std::string> names = {"Zo\xC3\xAB \"Q\", \xD0\x96", "line\r\nbreak", "plain", "\xE6\x9D\x8E,"};
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  for (std::size_t n = 0; n < names.size(); ++n) {
    // Starts are 1000 ms apart; the checks below expect rows in the order the games were recorded.
    history->record(sampleGame(names[n], 1'700'000'000'000 + static_cast<std::int64_t>(n) * 1000));
  }
  const QString out = folder.filePath(QStringLiteral("export"));
  // The test treats an empty returned string as success.
  ASSERT_EQ(exportHistory(history->connection(), out), QString());

  const Records games = readCsv(bytesOf(QDir(out).filePath(QStringLiteral("games.csv"))));
  ASSERT_EQ(games.size(), names.size() + 1);
  EXPECT_EQ(games[0].mid(0, 4), (QStringList{QStringLiteral("game"), QStringLiteral("player"),
                                             QStringLiteral("started_at"), QStringLiteral("ended_at")}));
  for (std::size_t n = 0; n < names.size(); ++n) {
    const QStringList& game = games[n + 1];
    // A comma that split a field would change the column count and fail here.
    ASSERT_EQ(game.size(), games[0].size());
    EXPECT_EQ(game[1], QString::fromStdString(names[n]));
  }
  // 1 700 000 000 000 ms after 1970 is 14 November 2023, 22:13:20 UTC.
  EXPECT_EQ(games[1][2], QStringLiteral("2023-11-14T22:13:20.000Z"));
  // The end time is the start plus sampleGame's 50 s; column 6 is sampleGame's score.
  EXPECT_EQ(games[1][3], QStringLiteral("2023-11-14T22:14:10.000Z"));
  EXPECT_EQ(games[1][6], QStringLiteral("12345"));
  EXPECT_EQ(games[0].mid(games[0].size() - 2),
            (QStringList{QStringLiteral("practice"), QStringLiteral("trained_characters")}));
  // sampleGame is not a practice, so the flag is 0 and the trained characters are empty.
  EXPECT_EQ(games[1].mid(games[1].size() - 2), (QStringList{QStringLiteral("0"), QString()}));

  const Records keys = readCsv(bytesOf(QDir(out).filePath(QStringLiteral("keys.csv"))));
  // Each sample game has two characters, a and ö: 2 × 4 rows + 1 header = 9.
  ASSERT_EQ(keys.size(), 2 * names.size() + 1);
  EXPECT_EQ(keys[0], (QStringList{QStringLiteral("game"), QStringLiteral("player"), QStringLiteral("character"),
                                  QStringLiteral("hits"), QStringLiteral("misses"), QStringLiteral("interval_ms_sum"),
                                  QStringLiteral("interval_count"), QStringLiteral("wrong_1"),
                                  QStringLiteral("wrong_1_count"), QStringLiteral("wrong_2"),
                                  QStringLiteral("wrong_2_count"), QStringLiteral("wrong_3"),
                                  QStringLiteral("wrong_3_count")}));
  // Row 2 is the first game's ö. Its one wrong key, o, fills the first slot; unused slots hold an
  // empty name and a count of 0.
  EXPECT_EQ(keys[2], (QStringList{QStringLiteral("1"), QString::fromStdString(names[0]), QStringLiteral("ö"),
                                  QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2100"),
                                  QStringLiteral("5"), QStringLiteral("o"), QStringLiteral("1"), QString(),
                                  QStringLiteral("0"), QString(), QStringLiteral("0")}));
}

}  // namespace
}  // namespace corvane::testing
