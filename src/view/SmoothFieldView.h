#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/menus/MainMenu.h"
#include "field/TickClock.h"
#include "view/ChangedArea.h"
#include "view/FieldModel.h"
#include "view/FirstScreen.h"
#include "view/WordSprites.h"

namespace corvane {

// The play field drawn from the game's state at the screen's own
// resolution: every live word in sharp letters on its cells, the typed part
// of the target, the ground cells. Between two drop ticks the words are
// shown on their way to where the next tick puts them, frame by frame at
// the screen's refresh rate while the drop timer runs. Each frame repaints
// only where a word was or now is. Words may carry their kinds' marks; while
// no game runs the field shows the first screen.
class SmoothFieldView : public QWidget {
 public:
  using Clock = std::function<TickClock::Time()>;

  // The clock gives the time of each frame; tests bring their own.
  SmoothFieldView(const FieldModel& model, QWidget* parent, Clock clock = &TickClock::Time::clock::now);

  // Screen pixels per game pixel. The view is sized to the scaled field by
  // its owner.
  void setScale(double scale);
  double scale() const { return scale_; }
  void setPaused(bool paused);
  void setKindMarks(bool marks);
  bool kindMarks() const { return kindMarks_; }
  // The menu whose keys the first screen teaches; without one the field
  // stays blank between games.
  void setLessonMenu(const MainMenu& menu);

  // A drop tick has just moved the words.
  void ticked();
  // Ticks come this many times as often as in play (a replay watched
  // faster), so that words glide between them all the same.
  void setTickRate(int timesPlay);
  // The drop timer started or stopped.
  void setMoving(bool moving);
  // The game's state changed between ticks (a key, a new game, a message):
  // the next frame shows it.
  void refresh();

  // Shows the state as it is now, at once; the frame timer calls it.
  void showFrame();
  // A key changed the typed part of a word, or typed a word away: shows it
  // on the screen before the key's turn of the event loop ends, whatever
  // the frame timer does, repainting only the words (and ground) it
  // changed. The other words stay where the last frame showed them.
  void showTyping();
  bool animating() const { return frameTimer_.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // A word's picture and where it goes, in the view's pixels.
  struct Placement {
    QPixmap sprite;
    QPointF at;
    QRect area;

    bool sameAs(const Placement& other) const;
  };

  void followTheClock();
  Placement placementOf(int index, double fraction);
  void placeWords(double fraction, std::vector<QRect>& changed);
  void placeTypedWords(std::vector<QRect>& changed);
  void placeAgain(int number, std::vector<QRect>& changed);
  QRegion changedRegion(const std::vector<QRect>& changed);
  void noteGroundChanges(std::vector<QRect>& changed);
  bool noteLessonChange();
  QRectF groundCell(int cell) const;
  void drawGround(QPainter& painter, const QRect& exposed) const;
  void drawLesson(QPainter& painter);
  void drawPausedOverlay(QPainter& painter) const;

  const FieldModel& model_;
  Clock clock_;
  TickClock tickClock_;
  QTimer frameTimer_;
  WordSprites sprites_;
  // Kept from frame to frame with its spans' room: a crowded frame adds
  // thousands of them.
  ChangedArea changedArea_;
  double scale_ = 1;
  bool paused_ = false;
  bool kindMarks_ = false;
  const MainMenu* lessonMenu_ = nullptr;
  bool lessonShown_ = false;
  // Made when first shown, for the marks it was made with.
  std::vector<ScreenPiece> lesson_;
  bool refreshQueued_ = false;
  // By the words' index, an empty sprite where a word shows none; the
  // first is word number placementsStart_.
  std::vector<Placement> placements_;
  int placementsStart_ = 0;
  // The number of the word the placements show being typed, or -1.
  int shownTarget_ = -1;
  // Where between two ticks the last frame showed the words.
  double shownFraction_ = 0;
  std::array<std::uint8_t, 100> groundShown_{};
};

}  // namespace corvane
