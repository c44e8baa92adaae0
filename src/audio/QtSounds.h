#pragma once

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <array>
#include <iterator>

#include "audio/SwitchableSounds.h"

namespace corvane {

// The game's sounds through Qt Multimedia: one QSoundEffect per effect, from
// the WAV files the build embeds. Nothing is made until load(), which the
// window calls once it has shown itself, so start-up stays light. Without an
// audio device there are no effects at all, so nothing plays and nothing is
// printed per sound; the effects are made when a device appears. With sound
// switched off nothing plays either.
class QtSounds : public QObject, public SwitchableSounds {
 public:
  explicit QtSounds(QObject* parent = nullptr);

  // Asks for the audio outputs, makes the effects for the default one and
  // follows the outputs from then on.
  void load() override;
  // Makes the effects for this output; none for a null device.
  void useOutput(const QAudioDevice& output);
  bool hasEffects() const { return effects_.front() != nullptr; }
  // The effect that plays for the event; null without a device.
  const QSoundEffect* effect(SoundEffect effect) const { return effects_[static_cast<std::size_t>(effect)]; }

  bool isEnabled() const override { return enabled_; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }

  void play(SoundEffect effect) override;

 private:
  void dropEffects();
  void followOutputs();

  QMediaDevices* devices_ = nullptr;
  std::array<QSoundEffect*, std::size(kSoundEffects)> effects_{};
  bool enabled_ = true;
};

}  // namespace corvane
