/*
 * Records every game, saves each finished replay in the replays folder under the application's
 * data location, and prunes that folder only when the save returns a non-empty result. The pace
 * race, registered with the game as its recorder, looks up each player's best replay in the same
 * folder.
 */
#include "app/GameReplays.h"

#include <QStandardPaths>

#include "engine/Game.h"
#include "replay/ReplayFolder.h"

namespace corvane {

GameReplays::GameReplays(Game& game, ReplayRecorder::Clock clock)
    : recorder_(std::move(clock)),
      pace_(recorder_, [](const std::string& playerName) { return bestReplay(folder().toStdString(), playerName); }) {
  recorder_.recorded = [this](const Replay& replay) { keep(replay); };
  game.setRecorder(pace_);
}

QString GameReplays::folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/replays");
}

// A replay that cannot be written costs the player nothing of the game.
void GameReplays::keep(const Replay& replay) {
  const std::filesystem::path replays = folder().toStdString();
  if (!saveReplay(replays, replay).empty()) pruneReplays(replays);
}

}  // namespace corvane
