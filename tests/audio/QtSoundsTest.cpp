// The game's sounds stay silent without an audio device: no effect is made,
// and neither loading nor playing prints anything; Ctrl+M switches sound off
// and on again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "app/MainWindow.h"
#include "audio/QtSounds.h"

namespace corvane {
namespace {

QStringList printed;

void collect(QtMsgType, const QMessageLogContext&, const QString& message) { printed << message; }

// Collects whatever Qt prints while it lives.
class PrintedMessages {
 public:
  PrintedMessages() {
    printed.clear();
    previous_ = qInstallMessageHandler(collect);
  }
  ~PrintedMessages() { qInstallMessageHandler(previous_); }

 private:
  QtMessageHandler previous_;
};

void playEveryEffect(QtSounds& sounds) {
  for (const SoundEffect effect : kSoundEffects) sounds.play(effect);
  QCoreApplication::processEvents();
}

TEST(QtSounds, WithoutAnAudioDeviceMakesNoEffectsAndPrintsNothing) {
  PrintedMessages messages;
  QtSounds sounds;
  sounds.useOutput(QAudioDevice());
  EXPECT_FALSE(sounds.hasEffects());
  playEveryEffect(sounds);
  EXPECT_EQ(printed.join(QChar(10)).toStdString(), "");
}

// On a machine without sound, asking for the devices the first time makes
// Qt's sound backend complain once; the game keeps that off the terminal.
TEST(QtSounds, LoadingAndPlayingPrintNothing) {
  PrintedMessages messages;
  QtSounds sounds;
  sounds.load();
  playEveryEffect(sounds);
  playEveryEffect(sounds);
  EXPECT_EQ(printed.join(QChar(10)).toStdString(), "");
}

// Where the machine has sound: each effect loads from the embedded files and
// plays, and none plays while sound is off.
TEST(QtSounds, WithAnAudioDevicePlaysEveryEffectWhileSoundIsOn) {
  QtSounds sounds;
  sounds.load();
  if (!sounds.hasEffects()) GTEST_SKIP() << "no audio device";
  for (const SoundEffect effect : kSoundEffects) {
    const QSoundEffect& sound = *sounds.effect(effect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.status() == QSoundEffect::Ready; }, 5000)) << sound.source().toString().toStdString();
  }
  for (const SoundEffect effect : kSoundEffects) {
    const QSoundEffect& sound = *sounds.effect(effect);
    sounds.setEnabled(false);
    sounds.play(effect);
    EXPECT_FALSE(QTest::qWaitFor([&] { return sound.isPlaying(); }, 300)) << "sound is off";
    sounds.setEnabled(true);
    sounds.play(effect);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sound.isPlaying(); }, 2000)) << sound.source().toString().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sound.isPlaying(); }, 3000));
  }
}

TEST(QtSounds, ControlMSwitchesTheSoundOffAndOn) {
  MainWindow window(1);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(window.sounds().isEnabled());
  EXPECT_TRUE(window.game().menu.sound.checked());
  QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
  EXPECT_FALSE(window.sounds().isEnabled());
  EXPECT_FALSE(window.game().menu.sound.checked());
  QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(window.sounds().isEnabled());
}

}  // namespace
}  // namespace corvane
