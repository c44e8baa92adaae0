// The drawn field shows the first screen before the first game and again
// once a game is over or closed, and never while a game runs, not even
// behind a stage's message, where the field is otherwise bare.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <optional>

#include "engine/headless/NoDialogs.h"
#include "field/FieldColors.h"
#include "field/SmoothPalette.h"
#include "toolkit/Random.h"
#include "toolkit/headless/RecordingCanvas.h"
#include "toolkit/headless/RecordingSounds.h"
#include "toolkit/headless/ScriptedDesktop.h"
#include "ui/GameFieldModel.h"
#include "ui/QtText.h"
#include "ui/SmoothFieldView.h"

namespace corvane {
namespace {

// A headless game, in a folder of its own for its scores, seen through the
// drawn field at twice the game's size.
class FieldBetweenGames : public ::testing::Test {
 protected:
  FieldBetweenGames() {
    QDir::setCurrent(folder.path());
    view.resize(792 * 2, 500 * 2);
    view.setScale(2);
    view.setLessonMenu(game.menu);
    game.startUp();
  }
  ~FieldBetweenGames() override { QDir::setCurrent(startDirectory); }

  // Whether anything is drawn where "Press F2 to play" stands, centred 22
  // to 58 game pixels from the top.
  bool titleShown() {
    view.showFrame();
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = toQColor(kSmoothFieldBackground).rgb();
    for (int y = 2 * 22; y < 2 * 58; ++y) {
      for (int x = 2 * 300; x < 2 * 492; ++x) {
        if (image.pixel(x, y) != background) return true;
      }
    }
    return false;
  }

  QTemporaryDir folder;
  const QString startDirectory = QDir::currentPath();
  RecordingCanvas canvas{kFieldWidth, kFieldHeight};
  ScriptedDesktop desktop;
  NoDialogs dialogs;
  RecordingSounds sounds;
  Random random{1};
  Game game{canvas, desktop, dialogs, sounds, random};
  GameFieldModel model{game};
  SmoothFieldView view{model, nullptr};
};

TEST_F(FieldBetweenGames, ShowsTheFirstScreenOnlyWhileNoGameRuns) {
  EXPECT_TRUE(titleShown()) << "before the first game";

  std::optional<bool> shownBehindStageMessage;
  desktop.duringMessage = [&](const std::string& text) {
    if (text == "Stage 1") shownBehindStageMessage = titleShown();
  };
  desktop.answer("Ann");
  game.menu.newGame.activate();
  ASSERT_TRUE(shownBehindStageMessage.has_value()) << "the stage's message came";
  EXPECT_FALSE(*shownBehindStageMessage);
  EXPECT_FALSE(titleShown()) << "during play";

  desktop.duringMessage = nullptr;
  game.menu.closeGame.activate();
  EXPECT_TRUE(titleShown()) << "after Close game";
}

}  // namespace
}  // namespace corvane
