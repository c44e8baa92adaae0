#pragma once

#include <QAudioDevice>
#include <QAudioSink>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "sounds/Mixer.h"

namespace corvane {

// The game's one output stream, opened once and kept, that our own mixer
// feeds: it lives on a thread of its own, so a busy frame of the window
// never starves it. It rests whenever no effect sounds (the game stops
// feeding it, and neither it nor the server does any work) and the next
// effect wakes it. A stream the server drops is closed, and the owner told.
class SoundStream : public QObject {
 public:
  SoundStream();
  ~SoundStream() override;

  // On the stream's thread: opens the stream on this output, none for a
  // null device.
  void open(const QAudioDevice& output);
  void close();
  // On the stream's thread: the effect sounds from the next block fed.
  void play(std::span<const std::int16_t> samples);

  // From any thread.
  bool isOpen() const { return open_; }
  bool isStreaming() const { return streaming_; }

  // Called on the stream's thread when the server dropped the stream.
  void onLost(std::function<void()> report) { lost_ = std::move(report); }
  // Called on the stream's thread each time the first samples of an effect
  // have just been handed to the sound server: how soon an event leaves
  // the game.
  void onEffectLeft(std::function<void()> report) { effectLeft_ = std::move(report); }

 private:
  void follow(QAudio::State state);
  void feed();
  void wakeUp();
  void rest();

  Mixer mixer_;
  QAudioSink* sink_ = nullptr;
  QIODevice* output_ = nullptr;
  QTimer feeder_;
  std::vector<std::int16_t> block_;
  std::function<void()> lost_;
  std::function<void()> effectLeft_;
  bool effectPending_ = false;
  std::atomic<bool> open_ = false;
  std::atomic<bool> streaming_ = false;
};

}  // namespace corvane
