#pragma once

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "audio/SoundStream.h"
#include "audio/SwitchableSounds.h"

namespace corvane {

// The game's sounds through Qt Multimedia: one output stream, opened once
// and kept on a thread of its own, that our own mixer feeds with the WAV
// files the build embeds. A stream opened per effect (QSoundEffect) comes
// out cut short, late and at last silent on a PulseAudio server; one
// long-lived stream plays every effect whole, at once, and overlapping
// effects add up. When the sound server goes away the stream is given up
// and opened again once a server is back; without any server nothing plays
// and nothing is printed. Nothing is made until load(), which the window
// calls once it has shown itself, so start-up stays light. With sound
// switched off nothing plays either.
class QtSounds : public QObject, public SwitchableSounds {
 public:
  explicit QtSounds(QObject* parent = nullptr);
  ~QtSounds() override;

  // Reads the effects, asks for the audio outputs, opens the stream on the
  // default one and follows the outputs from then on.
  void load() override;
  // Opens the stream on this output; none for a null device. The stream
  // opens on its own thread: hasStream() says when it has.
  void useOutput(const QAudioDevice& output);
  bool hasStream() const { return stream_.isOpen(); }
  // The stream is open and not resting.
  bool isStreaming() const { return stream_.isStreaming(); }
  // See SoundStream::onEffectLeft(); called on the stream's thread.
  void onEffectLeft(std::function<void()> report);

  bool isEnabled() const override { return enabled_; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }

  void play(SoundEffect effect) override;

 private:
  void readEffects();
  void followOutputs();

  QThread thread_;
  SoundStream stream_;
  QMediaDevices* devices_ = nullptr;
  QTimer retry_;
  std::array<std::vector<std::int16_t>, std::size(kSoundEffects)> effects_;
  bool enabled_ = true;
};

}  // namespace corvane
