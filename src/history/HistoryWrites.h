#pragma once

#include <QSqlDatabase>
#include <QString>

namespace corvane {

struct GameRecord;

// A finished game, its stages and its keys, in one transaction: all of it
// or, when anything fails, none. False on failure, with the database's
// error left on the connection.
bool writeGame(QSqlDatabase& database, const GameRecord& game);

// Every game of the player, with its stages and keys, in one transaction.
bool deletePlayer(QSqlDatabase& database, const QString& player);

// A character as the history stores it: UTF-8 text.
QString characterText(char32_t character);

}  // namespace corvane
