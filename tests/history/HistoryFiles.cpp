/*
 * Shared helpers for the history tests. A global Google Test environment creates a
 * QCoreApplication before the first test and destroys it after the last. sampleGame builds a
 * record with fixed stage and key figures that tests check by hand. rows and single run SQL and
 * return plain values. HistoryFolder::database opens a database on the fixture's file and stores
 * each reported problem in told.
 */
#include <gtest/gtest.h>

#include "HistoryFiles.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

namespace corvane::testing {

namespace {

// Qt SQL finds its drivers through the application object.
class CoreApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    // These are static because QCoreApplication keeps references to argc and argv, so they must
    // outlive the application object.
    static int argc = 1;
    static char name[] = "history_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QCoreApplication>(argc, argv);
  }
  // Destroying the application here, after all tests, keeps Qt SQL's drivers available for the
  // whole run.
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<QCoreApplication> application_;
};

// Registering during static initialisation hands ownership to Google Test, which calls SetUp
// before any test; the variable exists only for this side effect.
[[maybe_unused]] ::testing::Environment* const kApplication =
    ::testing::AddGlobalTestEnvironment(new CoreApplication);

}  // namespace

GameRecord sampleGame(const std::string& player, std::int64_t startedAtMs) {
  GameRecord game;
  game.playerName = player;
  game.startedAtMs = startedAtMs;
  // Every sample game lasts 50 s, so its end time is exactly 50 000 ms after its start.
  game.endedAtMs = startedAtMs + 50'000;
  game.startStage = 3;
  game.stageReached = 4;
  game.score = 12345;
  game.ending = GameEnding::GroundLost;
  game.wordSource = "random strings";
  game.level = "Qel";
  StageStatistics first;
  first.stage = 3;
  first.wordsTyped = 10;
  first.wordsMissed = 2;
  first.keys = 60;
  first.correctKeys = 54;
  first.wordKeys = 40;
  first.wordKeysMs = 8000;
  first.playedMs = 30000;
  StageStatistics second;
  second.stage = 4;
  second.wordsTyped = 5;
  second.wordsMissed = 5;
  second.keys = 30;
  second.correctKeys = 24;
  second.wordKeys = 20;
  second.wordKeysMs = 5000;
  second.playedMs = 20000;
  // Across both stages: 15 words typed, 7 missed, 90 keys, 78 of them correct.
  game.stages = {first, second};
  KeyCounts a;
  a.hits = 20;
  a.misses = 6;
  // The wrong keys add up to a's misses: 3 + 1 + 1 + 1 = 6.
  a.wrongKeys = {{U's', 3}, {U'q', 1}, {U'w', 1}, {U'z', 1}};
  a.intervalMsSum = 3000;
  a.intervalCount = 15;
  KeyCounts oUmlaut;
  oUmlaut.hits = 5;
  oUmlaut.misses = 1;
  oUmlaut.wrongKeys = {{U'o', 1}};
  oUmlaut.intervalMsSum = 2100;
  oUmlaut.intervalCount = 5;
  // ö is written as U+00F6 so the char32_t key does not depend on the source file's encoding.
  game.keys = {{U'a', a}, {U'\u00F6', oUmlaut}};
  return game;
}

std::vector<std::vector<QVariant>> rows(const QSqlDatabase& database, const QString& statement) {
  QSqlQuery query(database);
  EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
  std::vector<std::vector<QVariant>> result;
  while (query.next()) {
    std::vector<QVariant> row;
    // The column count is read from each row's record; values are pushed in column order.
    for (int column = 0; column < query.record().count(); ++column) row.push_back(query.value(column));
    result.push_back(row);
  }
  return result;
}

QVariant single(const QSqlDatabase& database, const QString& statement) {
  const auto result = rows(database, statement);
  // A query with no rows or no columns yields a null QVariant, which toInt() turns into 0.
  return result.empty() || result.front().empty() ? QVariant() : result.front().front();
}

std::unique_ptr<HistoryDatabase> HistoryFolder::database() {
  auto history = std::make_unique<HistoryDatabase>(path());
  // The lambda captures the fixture, so the database must not outlive the test.
  history->onProblem = [this](const QString& problem) { told.push_back(problem); };
  return history;
}

}  // namespace corvane::testing
