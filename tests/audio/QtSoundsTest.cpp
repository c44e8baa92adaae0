// The game's sounds stay silent without an audio device: no stream is
// opened, and neither loading nor playing prints anything; Ctrl+M switches
// sound off and on again. What reaches a real sound server is tested in
// SoundServerTest.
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

TEST(QtSounds, WithoutAnAudioDeviceOpensNoStreamAndPrintsNothing) {
  PrintedMessages messages;
  QtSounds sounds;
  sounds.useOutput(QAudioDevice());
  QTest::qWait(100);
  EXPECT_FALSE(sounds.hasStream());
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

// Where the machine has sound: the stream opens, and nothing plays while
// sound is off.
TEST(QtSounds, WithAnAudioDevicePlaysOnlyWhileSoundIsOn) {
  QtSounds sounds;
  sounds.load();
  if (!QTest::qWaitFor([&] { return sounds.hasStream(); }, 3000)) GTEST_SKIP() << "no audio device";
  sounds.setEnabled(false);
  sounds.play(SoundEffect::Hit);
  EXPECT_FALSE(QTest::qWaitFor([&] { return sounds.isStreaming(); }, 300)) << "sound is off";
  sounds.setEnabled(true);
  sounds.play(SoundEffect::Hit);
  EXPECT_TRUE(QTest::qWaitFor([&] { return sounds.isStreaming(); }, 1000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !sounds.isStreaming(); }, 2000)) << "rests once the effect is over";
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
