// A replay is shown with the window's View choices: the classic picture or
// the smooth view, with or without kind marks; the classic picture shows
// the words as the game drew them.
#include <gtest/gtest.h>

#include "app/ReplayViewer.h"
#include "field/FieldColors.h"
#include "toolkit/headless/RecordingSounds.h"

namespace corvane {
namespace {

// Two seconds of a game from stage 1 with the built-in words: a word is
// produced every half second and the words fall; nobody types.
Replay untypedGame() {
  Replay replay;
  replay.seed = 7;
  replay.playerName = "Ann";
  for (int tick = 1; tick <= 40; ++tick) {
    if (tick % 10 == 1) replay.events.push_back({GameEvent::ProduceTick, tick * 50, 0});
    replay.events.push_back({GameEvent::DropTick, tick * 50, 0});
  }
  return replay;
}

// Pixels of the classic picture in the colour of no background.
int wordPixels(const QImage& picture) {
  int pixels = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixelColor(x, y).rgb() != picture.pixelColor(0, 0).rgb()) ++pixels;
    }
  }
  return pixels;
}

TEST(ReplayViewer, ShowsTheReplayWithTheWindowsViewChoices) {
  for (const ReplayLook look : {ReplayLook{false, false}, ReplayLook{false, true}, ReplayLook{true, false}}) {
    RecordingSounds sounds;
    ReplayViewer viewer(untypedGame(), sounds, QSize(kFieldWidth, kFieldHeight), look, nullptr);
    viewer.resize(kFieldWidth, kFieldHeight + 80);
    viewer.show();
    viewer.playback().jumpTo(2000);
    EXPECT_EQ(viewer.playArea().classic(), look.classicPixels);
    EXPECT_EQ(viewer.playArea().smoothView().kindMarks(), look.kindMarks);
    if (look.classicPixels) {
      EXPECT_GT(wordPixels(viewer.playArea().classicView().grab().toImage()), 0);
    }
  }
}

}  // namespace
}  // namespace corvane
