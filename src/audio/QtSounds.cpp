#include "audio/QtSounds.h"

#include <QFile>

#include "sounds/SoundEffects.h"
#include "sounds/WavFile.h"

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

QAudioDevice defaultOutputQuietly() {
  previousHandler = qInstallMessageHandler(withoutNoSoundServer);
  const QAudioDevice output =
      QMediaDevices::audioOutputs().isEmpty() ? QAudioDevice() : QMediaDevices::defaultAudioOutput();
  qInstallMessageHandler(previousHandler);
  return output;
}

std::size_t indexOf(SoundEffect effect) { return static_cast<std::size_t>(effect); }

// How often to look for a sound server that went away.
constexpr int kRetryMs = 1000;

}  // namespace

QtSounds::QtSounds(QObject* parent) : QObject(parent) {
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, &QtSounds::followOutputs);
  stream_.onLost([this] { QMetaObject::invokeMethod(&retry_, qOverload<>(&QTimer::start)); });
  stream_.moveToThread(&thread_);
  thread_.start();
}

// The stream closes on its own thread, which then ends.
QtSounds::~QtSounds() {
  QMetaObject::invokeMethod(&stream_, [this] { stream_.close(); }, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
}

void QtSounds::load() {
  if (devices_ != nullptr) return;
  readEffects();
  const QAudioDevice output = defaultOutputQuietly();
  devices_ = new QMediaDevices(this);
  connect(devices_, &QMediaDevices::audioOutputsChanged, this, &QtSounds::followOutputs);
  useOutput(output);
}

void QtSounds::readEffects() {
  for (const SoundEffect effect : kSoundEffects) {
    QFile file(QStringLiteral(":/sounds/") + QLatin1String(soundFileName(effect)));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    effects_[indexOf(effect)] =
        wavSamples({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
  }
}

void QtSounds::followOutputs() { useOutput(defaultOutputQuietly()); }

void QtSounds::useOutput(const QAudioDevice& output) {
  QMetaObject::invokeMethod(&stream_, [this, output] { stream_.open(output); });
}

void QtSounds::onEffectLeft(std::function<void()> report) {
  QMetaObject::invokeMethod(&stream_, [this, report] { stream_.onEffectLeft(report); }, Qt::BlockingQueuedConnection);
}

// The effects stay in place while the stream lives, so it may play them
// from its thread.
void QtSounds::play(SoundEffect effect) {
  if (!enabled_ || !stream_.isOpen()) return;
  const std::span<const std::int16_t> samples = effects_[indexOf(effect)];
  QMetaObject::invokeMethod(&stream_, [this, samples] { stream_.play(samples); });
}

}  // namespace corvane
