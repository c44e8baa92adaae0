// A replay is shown with the window's View choices, the classic picture or
// the smooth view with or without kind marks and the status line, and
// either shows the words as they come while the replay plays.
#include <gtest/gtest.h>

#include <QTest>

#include "app/watching/ReplayViewer.h"
#include "field/FieldColors.h"
#include "toolkit/headless/RecordingSounds.h"

namespace corvane {
namespace {

// Three seconds of a game from stage 1 with the built-in words: a word is
// produced every half second from the first on, and the words fall; nobody
// types.
Replay untypedGame() {
  Replay replay;
  replay.seed = 7;
  replay.playerName = "Ann";
  for (int tick = 1; tick <= 60; ++tick) {
    if (tick % 10 == 0) replay.events.push_back({GameEvent::ProduceTick, tick * 50, 0});
    replay.events.push_back({GameEvent::DropTick, tick * 50, 0});
  }
  return replay;
}

// Pixels above the ground in another colour than the field's corner.
int wordPixels(const QImage& picture) {
  int pixels = 0;
  for (int y = 0; y < picture.height() * 9 / 10; ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixelColor(x, y).rgb() != picture.pixelColor(0, 0).rgb()) ++pixels;
    }
  }
  return pixels;
}

TEST(ReplayViewer, ShowsTheReplayWithTheWindowsViewChoices) {
  for (const ReplayLook look :
       {ReplayLook{false, false, false}, ReplayLook{false, true, true}, ReplayLook{true, false, false}}) {
    RecordingSounds sounds;
    ReplayViewer viewer(untypedGame(), sounds, QSize(kFieldWidth, kFieldHeight), look, nullptr);
    viewer.resize(kFieldWidth, kFieldHeight + 80);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    // Played, not jumped to: only the frames of playing show the words.
    QTest::qWait(1200);
    ASSERT_GT(viewer.playback().position(), 600);
    EXPECT_EQ(viewer.playArea().classic(), look.classicPixels);
    EXPECT_EQ(viewer.playArea().smoothView().kindMarks(), look.kindMarks);
    EXPECT_EQ(viewer.playArea().statusLineShows(), look.statusLine);
    if (look.statusLine) {
      EXPECT_TRUE(viewer.playArea().statusLine().text().startsWith("Typing speed: ")) << viewer.playArea().statusLine().text().toStdString();
    }
    QWidget& field = look.classicPixels ? static_cast<QWidget&>(viewer.playArea().classicView())
                                        : static_cast<QWidget&>(viewer.playArea().smoothView());
    EXPECT_GT(wordPixels(field.grab().toImage()), 0) << look.classicPixels << look.kindMarks;
  }
}

}  // namespace
}  // namespace corvane
