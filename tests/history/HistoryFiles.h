#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <vector>

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlRecord>
#include <memory>

#include "engine/GameRecord.h"
#include "history/HistoryDatabase.h"

namespace corvane::testing {

// A game of two stages and two characters whose totals are worked out by
// hand in the tests; the player and the start time are the test's.
GameRecord sampleGame(const std::string& player = "Ann", std::int64_t startedAtMs = 1'700'000'000'000);

// The rows a query gives, each as its values in column order.
std::vector<std::vector<QVariant>> rows(const QSqlDatabase& database, const QString& statement);
QVariant single(const QSqlDatabase& database, const QString& statement);

// A fresh folder for each test, with the history file's path in it and the
// problems the database told.
class HistoryFolder : public ::testing::Test {
 protected:
  QString path() const { return folder.filePath(QStringLiteral("history.sqlite")); }
  // A database on the folder's file that keeps what it tells.
  std::unique_ptr<HistoryDatabase> database();
  QTemporaryDir folder;
  std::vector<QString> told;
};

}  // namespace corvane::testing
