#include "history/HistoryDatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <atomic>

#include "history/HistoryWrites.h"
#include "history/HistorySchema.h"

namespace corvane {

namespace {

// These are the 16 bytes every SQLite 3 file begins with. The explicit length keeps the trailing
// NUL.
const QByteArray kSqliteHeader("SQLite format 3\0", 16);
// A game waits this long for the other game's write before it gives up.
constexpr int kBusyTimeoutMs = 5000;

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Names run corvane-history-0, corvane-history-1 and so on, so two instances never share or remove
// each other's connection. The atomic counter keeps the numbers distinct across threads.
QString uniqueConnectionName() {
  static std::atomic<int> next{0};
  return QStringLiteral("corvane-history-%1").arg(next++);
}

}  // namespace

HistoryDatabase::HistoryDatabase(QString path) : path_(std::move(path)), connectionName_(uniqueConnectionName()) {}

HistoryDatabase::~HistoryDatabase() { closeConnection(); }

QString HistoryDatabase::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/history.sqlite");
}

// The false argument fetches the registered connection without opening it. If no connection is
// registered, the result is an invalid QSqlDatabase.
QSqlDatabase HistoryDatabase::connection() const { return QSqlDatabase::database(connectionName_, false); }

HistoryDatabase::Status HistoryDatabase::open() {
  // Drops any earlier connection so the file can be renamed and reopened.
  closeConnection();
  const QFileInfo file(path_);
  if (!QDir().mkpath(file.absolutePath())) {
    return fail(Status::Unusable, QStringLiteral("The folder %1 for the game's history could not be made: "
                                                 "games are not recorded.")
                                      .arg(shown(file.absolutePath())));
  }
  // A missing file is created empty here. An empty file passes the header check below, and SQLite
  // treats it as a new database.
  if (!file.exists() && !createForPlayerAlone()) {
    return fail(Status::Unusable,
                QStringLiteral("The history file %1 could not be made: games are not recorded.").arg(shown(path_)));
  }
  // A non-empty file without the SQLite header is renamed away and replaced by a fresh one. If it
  // cannot be renamed, open stops there.
  if (!looksLikeSqlite() && !moveAside()) return damagedInPlace();
  // The folder must be writable too, because SQLite in WAL mode keeps -wal and -shm files beside
  // the database.
  const bool writable = QFileInfo(path_).isWritable() && QFileInfo(file.absolutePath()).isWritable();
  if (!openConnection(!writable)) {
    return fail(Status::Unusable,
                QStringLiteral("The history file %1 could not be opened: games are not recorded.").arg(shown(path_)));
  }
  // The version is read before any migration, and a negative value is handled below like damage.
  const int version = historySchema::versionOf(connection());
  if (version > historySchema::currentVersion()) {
    closeConnection();
    return fail(Status::NewerFile, QStringLiteral("The history file %1 comes from a newer version of the game: "
                                                  "it is left as it is, and games are not recorded.")
                                       .arg(shown(path_)));
  }
  // A damaged file is moved aside, and a fresh file is opened read-write in its place.
  if (version < 0 || !passesQuickCheck()) {
    if (!moveAside()) return damagedInPlace();
    if (!openConnection(false)) {
      return fail(Status::Unusable, QStringLiteral("The history file %1 could not be opened: games are not recorded.")
                                        .arg(shown(path_)));
    }
  }
  // A current schema stays open for reading, giving ReadOnly. An older schema cannot be brought
  // forward without writing, so its connection is closed and the status is Unusable.
  if (!writable) {
    if (version < historySchema::currentVersion()) closeConnection();
    return fail(version < historySchema::currentVersion() ? Status::Unusable : Status::ReadOnly,
                QStringLiteral("The history file %1 cannot be written: games are not recorded.").arg(shown(path_)));
  }
  setUp();
  switch (migrateConnection()) {
    case historySchema::Migration::Done: return status_ = Status::Ready;
    case historySchema::Migration::NewerFile:
      closeConnection();
      return fail(Status::NewerFile, QStringLiteral("The history file %1 comes from a newer version of the game: "
                                                    "it is left as it is, and games are not recorded.")
                                         .arg(shown(path_)));
    case historySchema::Migration::Failed: break;
  }
  // Only Migration::Failed reaches here. The error text is taken before closeConnection removes
  // the connection.
  const QString reason = connection().lastError().text();
  closeConnection();
  return fail(Status::Unusable, QStringLiteral("The history file %1 could not be prepared (%2): "
                                               "games are not recorded.")
                                    .arg(shown(path_), reason));
}

historySchema::Migration HistoryDatabase::migrateConnection() {
  QSqlDatabase database = connection();
  return historySchema::migrate(database);
}

// Made before SQLite opens it, so that it is never readable by others, not
// even for a moment; SQLite gives its journal files the same mode.
bool HistoryDatabase::createForPlayerAlone() const {
  QFile file(path_);
  // NewOnly makes the open fail when the file exists, so an existing file is never truncated. The
  // permissions give read and write to the owner only.
  return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// An empty file is a new database; anything else must start as SQLite does.
bool HistoryDatabase::looksLikeSqlite() const {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return true;  // unreadable: opening will tell
  if (file.size() == 0) return true;
  // A file shorter than the header reads short and fails the comparison.
  return file.read(kSqliteHeader.size()) == kSqliteHeader;
}

bool HistoryDatabase::openConnection(bool readOnly) {
  closeConnection();
  QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
  database.setDatabaseName(path_);
  // The busy timeout is in milliseconds: SQLite retries a locked database this long before the
  // statement fails.
  QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
  if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
  database.setConnectOptions(options);
  return database.open();
}

void HistoryDatabase::closeConnection() {
  if (!QSqlDatabase::contains(connectionName_)) return;
  {
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    database.close();
  }
  QSqlDatabase::removeDatabase(connectionName_);
}

bool HistoryDatabase::passesQuickCheck() {
  QSqlQuery query(connection());
  // quick_check returns a single row 'ok' when it finds nothing wrong. Any other first row, or a
  // query that fails, counts as damage.
  return query.exec(QStringLiteral("PRAGMA quick_check")) && query.next() &&
         query.value(0).toString() == QStringLiteral("ok");
}

// WAL lets one game read while another writes; a commit then needs no
// sync of its own, and a kill loses at most the game being written.
// Forgotten games are overwritten, not just unlinked from the file.
void HistoryDatabase::setUp() {
  QSqlQuery query(connection());
  query.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
  query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
  query.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
  query.exec(QStringLiteral("PRAGMA secure_delete = ON"));
}

// A file the game cannot understand is never written over: it is kept
// beside the new one, dated, with its journal.
bool HistoryDatabase::moveAside() {
  closeConnection();
  // The new name is the path plus .damaged- and today's ISO date. If that name is taken, -2, -3
  // and so on are added until a free name is found.
  const QString stem = path_ + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
  QString aside = stem;
  for (int n = 2; QFile::exists(aside); ++n) aside = stem + QStringLiteral("-%1").arg(n);
  if (!QFile::rename(path_, aside)) return false;
  // The WAL file moves with the database because it can hold committed changes not yet in the main
  // file. The -shm file is only a shared index, so it is removed.
  QFile::rename(path_ + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
  QFile::remove(path_ + QStringLiteral("-shm"));
  tell(QStringLiteral("The history file %1 was damaged. It is kept as %2, and a new history begins.")
           .arg(shown(path_), shown(aside)));
  // A fresh empty file, made for the owner only, takes the old one's place.
  return createForPlayerAlone();
}

HistoryDatabase::Status HistoryDatabase::damagedInPlace() {
  return fail(Status::Unusable, QStringLiteral("The history file %1 is damaged and cannot be moved aside: "
                                               "games are not recorded.")
                                    .arg(shown(path_)));
}

void HistoryDatabase::record(const GameRecord& game) {
  // Outside Ready, ReadOnly included, games are dropped without a message. A failed write is
  // reported only if no problem was told before.
  if (status_ != Status::Ready) return;
  QSqlDatabase database = connection();
  if (!writeGame(database, game)) {
    tell(QStringLiteral("A game could not be recorded in %1: %2").arg(shown(path_), database.lastError().text()));
  }
}

bool HistoryDatabase::forgetPlayer(const QString& name) {
  if (status_ != Status::Ready) return false;
  QSqlDatabase database = connection();
  return deletePlayer(database, name);
}

void HistoryDatabase::tell(const QString& problem) {
  // Only the first problem is passed on. told_ is set even when onProblem is empty, so later
  // problems stay silent.
  if (told_) return;
  told_ = true;
  if (onProblem) onProblem(problem);
}

// Returns the status it stores, so callers can return fail(...) directly.
HistoryDatabase::Status HistoryDatabase::fail(Status status, const QString& problem) {
  status_ = status;
  tell(problem);
  return status_;
}

}  // namespace corvane
