#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/GameRecorder.h"
#include "replay/Replay.h"

namespace corvane {

// Records every game the game tells it of, in memory, and hands the whole
// replay over when the game ends. Adding an event only appends it.
class ReplayRecorder : public GameRecorder {
 public:
  using Clock = std::function<std::int64_t()>;

  // The clock gives milliseconds on the same steady clock as the times of
  // the typed keys.
  explicit ReplayRecorder(Clock clock);

  void gameStarted(const GameStart& start) override;
  void happened(GameEvent event) override;
  void typed(char32_t character, std::int64_t atMs) override;
  void gameEnded(std::uint16_t stage, std::uint32_t score) override;

  // Gets each finished game.
  std::function<void(const Replay& replay)> recorded;
  // The game being recorded, if one runs.
  const std::optional<Replay>& current() const { return replay_; }

 private:
  void add(GameEvent event, std::int64_t atMs, char32_t character);

  Clock clock_;
  std::optional<Replay> replay_;
  std::int64_t startMs_ = 0;
};

// The clock of std::chrono::steady_clock in milliseconds.
std::int64_t steadyMilliseconds();

}  // namespace corvane
