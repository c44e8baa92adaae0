#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

#include "engine/GameHistory.h"
#include "history/HistorySchema.h"

namespace corvane {

// The one owner of the history file's connection. It opens the file (made
// for the player alone), moves a damaged one aside and starts afresh,
// leaves a file from a newer build alone, brings an older one forward, and
// records each finished game in one transaction. Two running games share
// the file: it is in WAL mode and waits for the other's write. When the
// file cannot be used the game plays on unrecorded, and the player is told
// once what and where.
class HistoryDatabase : public GameHistory {
 public:
  enum class Status { NotOpen, Ready, ReadOnly, NewerFile, Unusable };

  explicit HistoryDatabase(QString path);
  ~HistoryDatabase() override;
  HistoryDatabase(const HistoryDatabase&) = delete;
  HistoryDatabase& operator=(const HistoryDatabase&) = delete;

  // history.sqlite in the desktop's folder for the player's data.
  static QString defaultPath();

  Status open();
  Status status() const { return status_; }
  // Games can be read: the file is ours, writable or not.
  bool readable() const { return status_ == Status::Ready || status_ == Status::ReadOnly; }
  const QString& path() const { return path_; }
  QSqlDatabase connection() const;

  void record(const GameRecord& game) override;
  // Deletes every game of the player; false when it could not.
  bool forgetPlayer(const QString& name);

  // Hears of the first problem with the file, in words for the player.
  std::function<void(const QString& problem)> onProblem;

 private:
  bool openConnection(bool readOnly);
  void closeConnection();
  bool looksLikeSqlite() const;
  bool createForPlayerAlone() const;
  bool passesQuickCheck();
  void setUp();
  historySchema::Migration migrateConnection();
  bool moveAside();
  Status damagedInPlace();
  void tell(const QString& problem);
  Status fail(Status status, const QString& problem);

  QString path_;
  QString connectionName_;
  Status status_ = Status::NotOpen;
  bool told_ = false;
};

}  // namespace corvane
