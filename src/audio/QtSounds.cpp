#include "audio/QtSounds.h"

#include <QUrl>

#include "sounds/SoundResources.h"

namespace corvane {

namespace {

// The one line Qt's PulseAudio backend prints when there is no sound server,
// the first time any program asks for the outputs: on a machine without
// sound that is normal, not a fault to report.
const QString kNoSoundServer = QStringLiteral("PulseAudioService: pa_context_connect() failed");

QtMessageHandler previousHandler = nullptr;

void withoutNoSoundServer(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == kNoSoundServer) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

QList<QAudioDevice> audioOutputsQuietly() {
  previousHandler = qInstallMessageHandler(withoutNoSoundServer);
  const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
  qInstallMessageHandler(previousHandler);
  return outputs;
}

std::size_t indexOf(SoundEffect effect) { return static_cast<std::size_t>(effect); }

}  // namespace

QtSounds::QtSounds(QObject* parent) : QObject(parent) {}

void QtSounds::load() {
  if (devices_ != nullptr) return;
  const bool anyOutput = !audioOutputsQuietly().isEmpty();
  devices_ = new QMediaDevices(this);
  connect(devices_, &QMediaDevices::audioOutputsChanged, this, &QtSounds::followOutputs);
  useOutput(anyOutput ? QMediaDevices::defaultAudioOutput() : QAudioDevice());
}

void QtSounds::followOutputs() {
  useOutput(QMediaDevices::audioOutputs().isEmpty() ? QAudioDevice() : QMediaDevices::defaultAudioOutput());
}

void QtSounds::useOutput(const QAudioDevice& output) {
  dropEffects();
  if (output.isNull()) return;
  for (const SoundEffect effect : kSoundEffects) {
    auto* sound = new QSoundEffect(output, this);
    sound->setSource(QUrl(QString::fromStdString(soundResourceUrl(effect))));
    effects_[indexOf(effect)] = sound;
  }
}

void QtSounds::dropEffects() {
  for (QSoundEffect*& sound : effects_) {
    delete sound;
    sound = nullptr;
  }
}

void QtSounds::play(SoundEffect effect) {
  QSoundEffect* sound = effects_[indexOf(effect)];
  if (enabled_ && sound != nullptr) sound->play();
}

}  // namespace corvane
