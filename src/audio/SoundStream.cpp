#include "audio/SoundStream.h"

#include "sounds/SoundEffects.h"

namespace corvane {

namespace {

// The effects' own format, so nothing is converted on our side.
QAudioFormat effectFormat() {
  QAudioFormat format;
  format.setSampleRate(kSoundSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

// What the server holds for us while an effect plays: enough to ride out
// a late turn of the stream's thread on a busy machine. An effect that
// finds the stream resting, the usual case, is handed over at once and
// heard at once; one that starts while another plays waits behind at most
// this much.
constexpr int kBufferMs = 80;
// How often the stream is topped up while an effect plays.
constexpr int kFeedMs = 5;
// The silence a stream that ran dry gets before its next effect.
constexpr int kWakeUpMs = 10;

}  // namespace

SoundStream::SoundStream() : mixer_(kSoundSampleRate), feeder_(this) {
  feeder_.setTimerType(Qt::PreciseTimer);
  feeder_.setInterval(kFeedMs);
  connect(&feeder_, &QTimer::timeout, this, &SoundStream::feed);
}

SoundStream::~SoundStream() { close(); }

void SoundStream::open(const QAudioDevice& output) {
  close();
  if (output.isNull()) return;
  const QAudioFormat format = effectFormat();
  sink_ = new QAudioSink(output, format, this);
  sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
  connect(sink_, &QAudioSink::stateChanged, this, &SoundStream::follow);
  output_ = sink_->start();
  if (output_ == nullptr) return;
  open_ = true;
}

void SoundStream::close() {
  feeder_.stop();
  streaming_ = false;
  open_ = false;
  if (sink_ == nullptr) return;
  sink_->disconnect(this);
  sink_->stop();
  sink_->deleteLater();
  sink_ = nullptr;
  output_ = nullptr;
}

// A stream the server dropped (it stopped, restarted, or the device went).
void SoundStream::follow(QAudio::State state) {
  if (state != QAudio::StoppedState || sink_->error() == QAudio::NoError) return;
  close();
  if (lost_) lost_();
}

void SoundStream::play(std::span<const std::int16_t> samples) {
  if (output_ == nullptr) return;
  if (!streaming_) wakeUp();
  mixer_.start(samples);
  effectPending_ = true;
  feeder_.start();
  streaming_ = true;
  feed();
}

// Hands the server as much of the mix as it has room for, and rests once
// the last effect is handed over whole: the game stops feeding the stream,
// the server plays what it holds and then nothing, and neither does any
// work until the next effect. A stream that failed has no room (Qt
// reports -1): nothing is written to it.
void SoundStream::feed() {
  if (output_ == nullptr) return;
  const qsizetype room = sink_->bytesFree();
  const auto count = room > 0 ? static_cast<std::size_t>(room) / sizeof(std::int16_t) : 0;
  if (count == 0) return;
  block_.resize(count);
  mixer_.mix(block_);
  output_->write(reinterpret_cast<const char*>(block_.data()), static_cast<qint64>(count * sizeof(std::int16_t)));
  if (effectPending_) {
    effectPending_ = false;
    if (effectLeft_) effectLeft_();
  }
  if (mixer_.isSilent()) rest();
}

// A stream that ran dry skips what the server finds behind its clock when
// new samples come: a little silence goes first, so that what is skipped is
// silence and not the start of the effect.
void SoundStream::wakeUp() {
  const std::vector<std::int16_t> lead(kSoundSampleRate * kWakeUpMs / 1000);
  output_->write(reinterpret_cast<const char*>(lead.data()), static_cast<qint64>(lead.size() * sizeof(std::int16_t)));
}

void SoundStream::rest() {
  feeder_.stop();
  streaming_ = false;
}

}  // namespace corvane
