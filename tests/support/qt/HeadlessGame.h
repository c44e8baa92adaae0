#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "engine/Game.h"
#include "engine/headless/NoDialogs.h"
#include "field/FieldColors.h"
#include "toolkit/Random.h"
#include "toolkit/headless/RecordingCanvas.h"
#include "toolkit/headless/RecordingSounds.h"
#include "toolkit/headless/ScriptedDesktop.h"
#include "view/GameFieldModel.h"

namespace corvane {

// A game without a window, seen through the model the drawn field reads,
// in a folder of its own: it writes its scores at game over.
class HeadlessGame : public ::testing::Test {
 protected:
  HeadlessGame() { QDir::setCurrent(folder.path()); }
  ~HeadlessGame() override { QDir::setCurrent(startDirectory); }

  QTemporaryDir folder;
  const QString startDirectory = QDir::currentPath();
  RecordingCanvas canvas{kFieldWidth, kFieldHeight};
  ScriptedDesktop desktop;
  NoDialogs dialogs;
  RecordingSounds sounds;
  Random random{1};
  Game game{canvas, desktop, dialogs, sounds, random};
  GameFieldModel model{game};
};

}  // namespace corvane
