// The drawn field shows the first screen before the first game and again
// once a game is over or closed, and never while a game runs, not even
// behind a stage's message, where the field is otherwise bare.
#include <gtest/gtest.h>

#include <QImage>
#include <optional>

#include "HeadlessGame.h"
#include "field/SmoothPalette.h"
#include "qt/QtText.h"
#include "view/SmoothFieldView.h"

namespace corvane {
namespace {

// A headless game, in a folder of its own for its scores, seen through the
// drawn field at twice the game's size.
class FieldBetweenGames : public HeadlessGame {
 protected:
  FieldBetweenGames() {
    view.resize(792 * 2, 500 * 2);
    view.setScale(2);
    view.setLessonMenu(game.menu);
    game.startUp();
  }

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
