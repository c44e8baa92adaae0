#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace corvane {

// The row under a watched game: pause and go on, one tick on, the speed,
// and a slider along the game that jumps where it is let go.
class ReplayControls : public QWidget {
 public:
  ReplayControls(std::int64_t lengthMs, QWidget* parent);

  // Shows where the game is, unless the slider is held.
  void showPosition(std::int64_t atMs, bool paused);

  std::function<void(bool paused)> pauseChosen;
  std::function<void()> stepChosen;
  std::function<void(int speed)> speedChosen;
  std::function<void(std::int64_t atMs)> jumpChosen;

 private:
  QPushButton* pause_;
  QPushButton* step_;
  QSlider* slider_;
  QLabel* time_;
  std::int64_t lengthMs_;
};

}  // namespace corvane
