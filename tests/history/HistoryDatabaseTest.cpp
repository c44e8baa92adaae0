// The history file: made for the player alone, in WAL mode at the current
// schema version; a game and its stages and keys written whole; older files
// brought forward; damaged, foreign, newer, read-only and full files never
// written over, each told once; two games recording side by side; and a
// write killed anywhere leaving a consistent file that lost at most the
// game being written.
#include "history/HistoryDatabase.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <chrono>
#include <random>
#include <thread>

#include "ChildProcess.h"
#include "HistoryFiles.h"
#include "history/HistoryQueries.h"
#include "history/HistorySchema.h"

namespace corvane::testing {
namespace {

using Row = std::vector<QVariant>;
using Rows = std::vector<Row>;

// Reads the whole file, or gives an empty array when the file cannot be opened, so a missing file
// compares equal to an empty one.
QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncating drops any longer content left by an earlier case. The ASSERT here ends only this
// helper, not the calling test.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// The fixture only renames HistoryFolder. The path(), database(), folder and told helpers that
// these tests use come from there.
class HistoryDatabaseTest : public HistoryFolder {};

// A text column holding NULL, as Qt SQL reads it.
const QVariant kNoText{QMetaType::fromType<QString>()};

TEST_F(HistoryDatabaseTest, ANewFileIsThePlayersAloneInWalModeAtTheCurrentVersion) {
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  // Only the permission bits are compared: 0600 gives read and write to the owner and nothing to
  // anyone else.
  struct stat info {};
  ASSERT_EQ(::stat(path().toLocal8Bit().constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(single(history->connection(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
  EXPECT_EQ(single(history->connection(), QStringLiteral("PRAGMA user_version")).toInt(),
            historySchema::currentVersion());
  EXPECT_GE(historySchema::currentVersion(), 1);
  history->record(sampleGame());
  // The -wal file is checked after the first record, once a write has gone through the journal.
  ASSERT_EQ(::stat((path() + QStringLiteral("-wal")).toLocal8Bit().constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "the journal holds games too";
  EXPECT_TRUE(told.empty());
}

// The sample's totals, by hand: words 10 + 5 typed and 2 + 5 missed, keys
// 60 + 30 of which 54 + 24 correct, 40 + 20 keys within words in
// 8000 + 5000 ms, 30 + 20 s of play.
TEST_F(HistoryDatabaseTest, RecordsAGameWithItsStagesAndKeys) {
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  // The player name holds quotes, a comma and characters beyond ASCII, and must come back exactly
  // as the expected row gives it.
  GameRecord game = sampleGame("Zo\xC3\xAB \"Q\", \xD0\x96", 1'700'000'000'000);
  history->record(game);
  const QSqlDatabase db = history->connection();
  // ended_at is 50 000 ms after started_at, the two stages' play added up.
  EXPECT_EQ(rows(db, QStringLiteral("SELECT player, started_at, ended_at, start_stage, stage_reached, score, ending,"
                                    " word_source, level FROM games")),
            (Rows{{QStringLiteral("Zoë \"Q\", Ж"), 1'700'000'000'000LL, 1'700'000'050'000LL, 3, 4, 12345,
                   QStringLiteral("ground lost"), QStringLiteral("random strings"), QStringLiteral("Qel")}}));
  EXPECT_EQ(rows(db, QStringLiteral("SELECT words_typed, words_missed, keys, correct_keys, word_keys, typing_ms,"
                                    " played_ms FROM games")),
            (Rows{{15, 7, 90, 78, 60, 13000, 50000}}));
  // Each stage keeps its own counts, one row per stage, for stage 3 and then stage 4.
  EXPECT_EQ(rows(db, QStringLiteral("SELECT stage, words_typed, words_missed, keys, correct_keys, word_keys,"
                                    " typing_ms, played_ms FROM stages ORDER BY stage")),
            (Rows{{3, 10, 2, 60, 54, 40, 8000, 30000}, {4, 5, 5, 30, 24, 20, 5000, 20000}}));
  // Of a's four wrong keys, s (3 times) and then q and w, the first two of
  // the three that came once.
  EXPECT_EQ(rows(db, QStringLiteral("SELECT character, hits, misses, interval_ms_sum, interval_count, wrong_1,"
                                    " wrong_1_count, wrong_2, wrong_2_count, wrong_3, wrong_3_count FROM keys"
                                    " ORDER BY character")),
            (Rows{{QStringLiteral("a"), 20, 6, 3000, 15, QStringLiteral("s"), 3, QStringLiteral("q"), 1,
                   QStringLiteral("w"), 1},
                  {QStringLiteral("ö"), 5, 1, 2100, 5, QStringLiteral("o"), 1, kNoText, 0, kNoText, 0}}));

  // A second game an hour later, the same UTC day: the day's keys are the
  // sums of both: 1 700 000 000 000 ms is day 19 675 after 1 January 1970.
  game.startedAtMs += 3'600'000;
  // The games table now holds two rows, but key_days merges them into one row per day and
  // character, with each count doubled.
  history->record(game);
  EXPECT_EQ(rows(db, QStringLiteral("SELECT day, character, hits, misses, interval_ms_sum, interval_count"
                                    " FROM key_days ORDER BY character")),
            (Rows{{19675, QStringLiteral("a"), 40, 12, 6000, 30}, {19675, QStringLiteral("ö"), 10, 2, 4200, 10}}));
}

// A practice game is marked; its keys count in the days like any game's,
// and a practice reads them back day by day: the sample's a and ö on
// day 19 675 (14 November 2023) and, a day later, the same again.
TEST_F(HistoryDatabaseTest, KeepsPracticeGamesMarkedAndGivesTheKeysDayByDay) {
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  // The practice starts on day 19 675 and the other two games on day 19 676, so Ann's two games
  // fall on different days.
  GameRecord practice = sampleGame("Ann", 1'700'000'000'000);
  practice.practice = true;
  history->record(practice);
  history->record(sampleGame("Ann", 1'700'000'000'000 + 86'400'000));
  history->record(sampleGame("Bob", 1'700'000'000'000 + 86'400'000));
  EXPECT_EQ(rows(history->connection(), QStringLiteral("SELECT player, practice FROM games ORDER BY id")),
            (Rows{{QStringLiteral("Ann"), 1}, {QStringLiteral("Ann"), 0}, {QStringLiteral("Bob"), 0}}));

  // A start of 0 asks for every day. The rows come ordered by day and then by character, and Bob's
  // games are left out.
  const std::vector<KeyDay> days = keyDaysOf(history->connection(), QStringLiteral("Ann"), 0);
  ASSERT_EQ(days.size(), 4u);
  const auto expectDay = [](const KeyDay& day, std::int64_t number, char32_t character, std::uint64_t hits,
                            std::uint64_t misses, std::uint64_t intervalMsSum, std::uint64_t intervalCount) {
    EXPECT_EQ(day.day, number);
    EXPECT_EQ(day.character, character);
    EXPECT_EQ(day.hits, hits);
    EXPECT_EQ(day.misses, misses);
    EXPECT_EQ(day.intervalMsSum, intervalMsSum);
    EXPECT_EQ(day.intervalCount, intervalCount);
  };
  expectDay(days[0], 19675, U'a', 20, 6, 3000, 15);
  expectDay(days[1], 19675, U'ö', 5, 1, 2100, 5);
  expectDay(days[2], 19676, U'a', 20, 6, 3000, 15);
  expectDay(days[3], 19676, U'ö', 5, 1, 2100, 5);
  // From any moment of day 19 676 on: that whole day, not the one before.
  EXPECT_EQ(keyDaysOf(history->connection(), QStringLiteral("Ann"), 1'700'000'000'000 + 86'400'000).size(), 2u);
}

// Every earlier version, as an older build left it, comes forward on open
// with its games kept.
TEST_F(HistoryDatabaseTest, BringsEveryEarlierVersionForward) {
  // Each version below the current one is built fresh by migrating a new file only that far,
  // through a connection name of its own.
  for (int version = 0; version < historySchema::currentVersion(); ++version) {
    QFile::remove(path());
    {
      QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
      old.setDatabaseName(path());
      ASSERT_TRUE(old.open());
      ASSERT_EQ(historySchema::migrateTo(old, version), historySchema::Migration::Done);
      // A game is inserted only into files of version 1 or later.
      if (version >= 1) {
        QSqlQuery(old).exec(QStringLiteral(
            "INSERT INTO games (player, started_at, ended_at, start_stage, stage_reached, score, ending, word_source,"
            " level, words_typed, words_missed, keys, correct_keys, word_keys, typing_ms, played_ms)"
            " VALUES ('Old', 1, 2, 1, 1, 7, 'won', '01.txt', '', 0, 0, 0, 0, 0, 0, 0)"));
      }
      // The connection is closed, and its handle leaves scope, before removeDatabase, which Qt
      // requires of a connection it removes.
      old.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    auto history = database();
    ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready) << "from version " << version;
    EXPECT_EQ(single(history->connection(), QStringLiteral("PRAGMA user_version")).toInt(),
              historySchema::currentVersion());
    if (version >= 1) {
      EXPECT_EQ(single(history->connection(), QStringLiteral("SELECT score FROM games WHERE player = 'Old'")).toInt(), 7);
      EXPECT_EQ(single(history->connection(), QStringLiteral("SELECT practice FROM games WHERE player = 'Old'")),
                QVariant(0))
          << "a game from before practices was a normal one";
      EXPECT_TRUE(single(history->connection(),
                         QStringLiteral("SELECT trained_characters FROM games WHERE player = 'Old'"))
                      .toString()
                      .isEmpty())
          << "and trained nothing";
    }
    // After the upgrade a new game still records, exactly one per pass, since each pass starts
    // from a removed file.
    history->record(sampleGame());
    EXPECT_EQ(single(history->connection(), QStringLiteral("SELECT COUNT(*) FROM games WHERE player = 'Ann'")).toInt(),
              1);
  }
  EXPECT_TRUE(told.empty());
}

// What the folder holds besides the history file, by name.
QStringList othersIn(const QTemporaryDir& folder) {
  // The names come sorted, so two damaged copies compare in a fixed order.
  QStringList names = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
  names.removeAll(QStringLiteral("history.sqlite"));
  names.removeAll(QStringLiteral("history.sqlite-wal"));
  names.removeAll(QStringLiteral("history.sqlite-shm"));
  return names;
}

// Makes a valid SQLite file with one table and the given user_version through a connection of its
// own, and returns its bytes.
QByteArray sqliteFileOfVersion(const QString& path, int version) {
  {
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(path);
    EXPECT_TRUE(other.open());
    QSqlQuery(other).exec(QStringLiteral("CREATE TABLE future (x)"));
    QSqlQuery(other).exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    other.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("other"));
  return bytesOf(path);
}

TEST_F(HistoryDatabaseTest, AFileItCannotUnderstandIsNeverWrittenOver) {
  // A damaged file is expected to be moved aside under this name, which ends in today's date in
  // ISO form.
  const QString dated = QStringLiteral("history.sqlite.damaged-") + QDate::currentDate().toString(Qt::ISODate);
  struct Case {
    const char* what;
    std::function<QByteArray()> make;
    HistoryDatabase::Status status;
    bool movedAside;
  };
  // The second case is 4096 bytes long: a 16-byte header followed by 4080 filler bytes.
  const Case cases[] = {
      {"not SQLite", [] { return QByteArray("Name,Score\nAnn,100\n"); }, HistoryDatabase::Status::Ready, true},
      {"an SQLite header and garbage",
       [] { return QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5a'); }, HistoryDatabase::Status::Ready,
       true},
      {"a damaged page",
       [this] {
         auto history = database();
         history->open();
         // Thirty games make the file big enough to span several pages before one of them is
         // damaged.
         for (int game = 0; game < 30; ++game) history->record(sampleGame());
         // Resetting closes the database before the file's bytes are read.
         history.reset();
         QByteArray bytes = bytesOf(path());
         for (qsizetype at = 4096; at < 4096 + 300; ++at) bytes[at] = '\xff';  // the second page's header
         return bytes;
       },
       HistoryDatabase::Status::Ready, true},
      {"a newer schema", [this] { return sqliteFileOfVersion(path(), 99); }, HistoryDatabase::Status::NewerFile,
       false},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty folder and an empty told list.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) QFile::remove(folder.filePath(name));
    told.clear();
    const QByteArray bytes = c.make();
    // The sidecar files are removed after make, because the damaged-page case opens the file
    // itself and may leave them behind. Only the written bytes then define the file.
    QFile::remove(path() + QStringLiteral("-wal"));
    QFile::remove(path() + QStringLiteral("-shm"));
    writeBytes(path(), bytes);
    auto history = database();
    EXPECT_EQ(history->open(), c.status) << c.what;
    // Two records after open must still give exactly one message, and that message must name the
    // file.
    history->record(sampleGame());
    history->record(sampleGame());
    ASSERT_EQ(told.size(), 1u) << c.what << ": told once";
    EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(path()))) << c.what << ": told where";
    if (c.movedAside) {
      EXPECT_EQ(othersIn(folder), QStringList{dated}) << c.what;
      // The moved-aside copy keeps the original bytes, and the two games go into a new file at the
      // same path.
      EXPECT_EQ(bytesOf(folder.filePath(dated)), bytes) << c.what << ": kept as it was";
      EXPECT_EQ(single(history->connection(), QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 2)
          << c.what << ": a new history begins";
    } else {
      // A newer file stays byte for byte the same even after both records, and nothing is moved
      // aside.
      EXPECT_EQ(bytesOf(path()), bytes) << c.what << ": left alone";
      EXPECT_TRUE(othersIn(folder).isEmpty()) << c.what;
    }
  }
}

// A second damaged file on the same day keeps the first one aside.
TEST_F(HistoryDatabaseTest, ASecondDamagedFileOfTheDayIsKeptBesideTheFirst) {
  const QString dated = QStringLiteral("history.sqlite.damaged-") + QDate::currentDate().toString(Qt::ISODate);
  for (const char* text : {"first", "second"}) {
    // Each pass writes a file that is not SQLite and opens it once, so the second moved-aside copy
    // needs a -2 suffix beside the first.
    writeBytes(path(), text);
    EXPECT_EQ(database()->open(), HistoryDatabase::Status::Ready);
  }
  EXPECT_EQ(othersIn(folder), (QStringList{dated, dated + QStringLiteral("-2")}));
  EXPECT_EQ(bytesOf(folder.filePath(dated)), "first");
}

// Root may write anything: the player runs as nobody in a child.
TEST_F(HistoryDatabaseTest, AReadOnlyFileIsReadButNotWritten) {
  {
    // A file with one game is made here and closed at the end of this block.
    auto history = database();
    ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
    history->record(sampleGame());
  }
  const QByteArray before = bytesOf(path());
  // The folder is opened to everyone and the file is handed to the player's uid with mode 0400.
  // The child can then read the file but not write it.
  ASSERT_EQ(::chmod(folder.path().toLocal8Bit().constData(), 0777), 0);
  ASSERT_EQ(::chown(path().toLocal8Bit().constData(), playerUid(), playerGid()), 0);
  ASSERT_EQ(::chmod(path().toLocal8Bit().constData(), 0400), 0);
  // The child answers with the status as a number, the count of games it reads, and every problem
  // told, each ended by '|'.
  const std::string answer = runInChild(
      [this] {
        HistoryDatabase history(path());
        std::string said;
        history.onProblem = [&said](const QString& problem) { said += problem.toStdString() + "|"; };
        const auto status = history.open();
        history.record(sampleGame());
        const int games = single(history.connection(), QStringLiteral("SELECT COUNT(*) FROM games")).toInt();
        return std::to_string(static_cast<int>(status)) + " " + std::to_string(games) + " " + said;
      },
      RunAs::Player);
  // The child sees ReadOnly and reads back only the one earlier game, so its own record was not
  // stored.
  EXPECT_EQ(answer.substr(0, 4), std::to_string(static_cast<int>(HistoryDatabase::Status::ReadOnly)) + " 1 ");
  EXPECT_NE(answer.find("cannot be written"), std::string::npos) << answer;
  // A single '|' means the problem was told once, even though record was called after open.
  EXPECT_EQ(std::count(answer.begin(), answer.end(), '|'), 1) << answer;
  EXPECT_EQ(bytesOf(path()), before);
}

// A full disk, as SQLite meets it: the file may grow no further.
TEST_F(HistoryDatabaseTest, AGameThatDoesNotFitIsToldOnceAndLeavesTheFileConsistent) {
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  history->record(sampleGame("Ann"));
  // Capping the page count at its current size leaves no room to grow, so a game that needs new
  // pages fails.
  const int pages = single(history->connection(), QStringLiteral("PRAGMA page_count")).toInt();
  single(history->connection(), QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
  GameRecord big = sampleGame("Bob");
  // 512 more key rows, copies of a's, make Bob's game too big for the room left.
  for (char32_t c = 0x400; c < 0x600; ++c) big.keys[c] = big.keys[U'a'];
  history->record(big);
  history->record(big);
  ASSERT_EQ(told.size(), 1u);
  // Bob's game is absent as a whole: no games row and none of his keys, which leaves Ann's two key
  // rows.
  EXPECT_EQ(rows(history->connection(), QStringLiteral("SELECT player FROM games")), (Rows{{QStringLiteral("Ann")}}));
  EXPECT_EQ(single(history->connection(), QStringLiteral("SELECT COUNT(*) FROM keys")).toInt(), 2);
  EXPECT_EQ(single(history->connection(), QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

TEST_F(HistoryDatabaseTest, ForgettingAPlayerDeletesOnlyTheirGames) {
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  history->record(sampleGame("Ann"));
  history->record(sampleGame("\xD0\x90\xD0\xBD\xD1\x8F"));  // Аня
  history->record(sampleGame("Ann"));
  // Ann's two games go together with their stages, keys and key days. Аня's one game keeps its two
  // stages and two keys.
  ASSERT_TRUE(history->forgetPlayer(QStringLiteral("Ann")));
  const QSqlDatabase db = history->connection();
  EXPECT_EQ(rows(db, QStringLiteral("SELECT player FROM games")), (Rows{{QStringLiteral("Аня")}}));
  EXPECT_EQ(single(db, QStringLiteral("SELECT COUNT(*) FROM stages")).toInt(), 2);
  EXPECT_EQ(single(db, QStringLiteral("SELECT COUNT(*) FROM keys")).toInt(), 2);
  EXPECT_EQ(rows(db, QStringLiteral("SELECT DISTINCT player FROM key_days")), (Rows{{QStringLiteral("Аня")}}));
}

// Another game holds the write lock for a while: this one waits its turn.
TEST_F(HistoryDatabaseTest, TwoGamesBothRecord) {
  // Opening once first creates the file that the child then locks.
  ASSERT_EQ(database()->open(), HistoryDatabase::Status::Ready);
  // The first step opens a connection named child and takes the write lock. The second step runs
  // while this process records: it keeps the lock a further second, commits, and then records Bob
  // through a HistoryDatabase of its own.
  ChildSteps other({[this] {
                      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("child"));
                      db.setDatabaseName(path());
                      db.open();
                      QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
                      return std::string("locked");
                    },
                    [] {
                      std::this_thread::sleep_for(std::chrono::milliseconds(1000));
                      QSqlDatabase db = QSqlDatabase::database(QStringLiteral("child"));
                      QSqlQuery(db).exec(QStringLiteral("COMMIT"));
                      HistoryDatabase history(db.databaseName());
                      history.open();
                      history.record(sampleGame("Bob"));
                      return std::string("recorded");
                    }});
  ASSERT_EQ(other.run(), "locked");
  other.start();
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  // This record has to wait for the child's lock rather than fail; told staying empty shows that
  // no problem was reported.
  history->record(sampleGame("Ann"));
  EXPECT_EQ(other.finish(), "recorded");
  EXPECT_EQ(rows(history->connection(), QStringLiteral("SELECT player FROM games ORDER BY player")),
            (Rows{{QStringLiteral("Ann")}, {QStringLiteral("Bob")}}));
  EXPECT_TRUE(told.empty());
}

// A game of 50 stages and many keys, recorded over and over by a child that
// is killed at random moments: every game in the file is whole.
TEST_F(HistoryDatabaseTest, AWriteKilledAnywhereLosesAtMostThatGame) {
  GameRecord big = sampleGame("Ann");
  // Fifty copies of the first stage and 94 more key rows copied from a make each write long.
  big.stages.resize(50, big.stages[0]);
  for (char32_t c = 0x21; c < 0x7F; ++c) big.keys[c] = big.keys[U'a'];
  constexpr int kGamesPerChild = 5;
  // Each forked child records kGamesPerChild games and leaves with _exit, which skips the exit
  // handlers and destructors of the copied process.
  const auto startRecording = [this, &big] {
    const pid_t pid = ::fork();
    if (pid == 0) {
      HistoryDatabase history(path());
      history.open();
      for (int game = 0; game < kGamesPerChild; ++game) history.record(big);
      ::_exit(0);
    }
    return pid;
  };
  ASSERT_EQ(database()->open(), HistoryDatabase::Status::Ready);
  const auto began = std::chrono::steady_clock::now();
  int finished = 0;
  ::waitpid(startRecording(), &finished, 0);
  // The first child runs unkilled, and the time it takes sets the upper bound of the random kill
  // delays.
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
  // A fixed seed makes the kill moments the same on every run.
  std::mt19937 random(20240612);
  std::uniform_int_distribution<long> killAfterUs(0, whole.count());
  for (int round = 0; round < 40; ++round) {
    const pid_t pid = startRecording();
    // Each child is killed with SIGKILL after a delay drawn evenly from 0 to that whole time, and
    // is reaped before the next round.
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  auto history = database();
  ASSERT_EQ(history->open(), HistoryDatabase::Status::Ready);
  const QSqlDatabase db = history->connection();
  EXPECT_EQ(single(db, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
  const int games = single(db, QStringLiteral("SELECT COUNT(*) FROM games")).toInt();
  EXPECT_GT(games, kGamesPerChild) << "some writes finished before their kill";
  // Every game is the same big one. Exact counts of 50 stages and big.keys.size() keys per game
  // therefore show that no game was left half written.
  EXPECT_EQ(single(db, QStringLiteral("SELECT COUNT(*) FROM stages")).toInt(), 50 * games);
  EXPECT_EQ(single(db, QStringLiteral("SELECT COUNT(*) FROM keys")).toInt(), static_cast<int>(big.keys.size()) * games);
  EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace corvane::testing
