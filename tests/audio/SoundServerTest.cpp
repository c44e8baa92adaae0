// The game's sounds where they are heard: each test process starts a sound
// server of its own with a null sink and records what reaches the sink.
// Every effect comes out whole (its length within 10 % and its energy within
// 3 dB of the effect's own samples) every time it plays, effects that
// overlap are mixed, an event leaves the game within 30 ms, a quiet game
// rests the stream, and a server that is killed and started again mid-game
// brings the sound back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QInputDialog>
#include <QTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numeric>
#include <tuple>

#include "Bursts.h"
#include "SoundServer.h"
#include "sounds/SoundEffects.h"
#include "app/MainWindow.h"
#include "audio/ModuleSounds.h"
#include "audio/QtSounds.h"

namespace corvane {
namespace {

using testing::Burst;
using testing::burstsIn;
using testing::decibelsAbove;
using testing::MonitorRecording;
using testing::SoundServer;

// The server must run before Qt Multimedia first looks for one.
class SoundServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    server = std::make_unique<SoundServer>();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(server->folder() + "/native"))) << "the sound server did not start";
    qputenv("PULSE_SERVER", server->address().c_str());
    qputenv("PULSE_COOKIE", (server->folder() + "/cookie").c_str());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" CORVANE_TEST_SCREEN);
    qputenv("XDG_CONFIG_HOME", settingsFolder_.path().toLocal8Bit());
    application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override {
    application_.reset();
    server.reset();
  }

  static inline std::unique_ptr<SoundServer> server;

 private:
  int argc_ = 1;
  char name_[18] = "sound_server_test";
  char* argv_[2] = {name_, nullptr};
  QTemporaryDir settingsFolder_;
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SoundServerEnvironment);

SoundServer& server() { return *SoundServerEnvironment::server; }

// Louder than the null sink's silence, -40 dBFS: an effect's fading tail
// ends where it sinks below.
constexpr int kThreshold = 328;
// Inside an effect no quiet stretch is longer than this; between two plays
// every test leaves more.
constexpr std::size_t kLongestGap = kSoundSampleRate / 50;
constexpr int kRestMs = 150;

Burst wholeEffect(SoundEffect effect) {
  const std::vector<std::int16_t> samples = renderEffect(effect);
  const std::vector<Burst> bursts = burstsIn(samples, kThreshold, kLongestGap);
  return bursts.empty() ? Burst{} : bursts.front();
}

int lengthMs(const Burst& burst) { return static_cast<int>(burst.length() * 1000 / kSoundSampleRate); }

// The bursts that sound as the whole effect does.
std::size_t wholeCount(const std::vector<Burst>& bursts, SoundEffect effect) {
  const Burst whole = wholeEffect(effect);
  return std::count_if(bursts.begin(), bursts.end(), [&](const Burst& burst) {
    return std::abs(double(burst.length()) / whole.length() - 1) <= 0.10 && std::abs(decibelsAbove(burst, whole)) <= 3;
  });
}

std::string described(const std::vector<Burst>& bursts, SoundEffect effect) {
  const Burst whole = wholeEffect(effect);
  std::string text = "effect " + std::to_string(lengthMs(whole)) + " ms; heard (ms, dB):";
  for (const Burst& burst : bursts) {
    char part[40];
    std::snprintf(part, sizeof part, " %d/%+.1f", lengthMs(burst), decibelsAbove(burst, whole));
    text += part;
  }
  return text;
}

// The sounds module as the game loads it, its stream open.
class GameSounds {
 public:
  GameSounds() : sounds_({QStringLiteral(CORVANE_SOUNDS_MODULE_FOLDER)}) {
    sounds_.load();
    QTest::qWait(300);
  }
  void play(SoundEffect effect) { sounds_.play(effect); }

 private:
  ModuleSounds sounds_;
};

// A recording of the sink that hears what the game plays from now on.
std::unique_ptr<MonitorRecording> recordTheSink() {
  auto recording = std::make_unique<MonitorRecording>(server());
  QTest::qWait(2500);
  return recording;
}

class EveryPlay : public ::testing::TestWithParam<SoundEffect> {};

TEST_P(EveryPlay, ComesOutWholeFiftyTimesInARow) {
  constexpr int kPlays = 50;
  const SoundEffect effect = GetParam();
  GameSounds sounds;
  const auto recording = recordTheSink();
  for (int play = 0; play < kPlays; ++play) {
    sounds.play(effect);
    QTest::qWait(lengthMs(wholeEffect(effect)) + kRestMs);
  }
  QTest::qWait(200);
  const std::vector<Burst> heard = burstsIn(recording->stop(), kThreshold, kLongestGap);
  EXPECT_EQ(heard.size(), kPlays) << described(heard, effect);
  EXPECT_EQ(wholeCount(heard, effect), kPlays) << described(heard, effect);
}

INSTANTIATE_TEST_SUITE_P(SoundServer, EveryPlay, ::testing::ValuesIn(kSoundEffects), [](const auto& info) {
  std::string name = soundFileName(info.param);
  name = name.substr(0, name.find('.'));
  std::erase(name, '-');
  return name;
});

// Where in the heard sound the effect fits best, from `from` on, at most
// `within` samples later: the highest correlation.
std::size_t bestFit(std::span<const double> heard, std::span<const std::int16_t> effect, std::size_t from,
                    std::size_t within) {
  std::size_t best = from;
  double bestScore = -1e300;
  for (std::size_t at = from; at <= from + within && at + effect.size() <= heard.size(); ++at) {
    double score = 0;
    for (std::size_t i = 0; i < effect.size(); ++i) score += heard[at + i] * effect[i];
    if (score > bestScore) std::tie(best, bestScore) = std::tie(at, score);
  }
  return best;
}

void subtract(std::vector<double>& heard, std::span<const std::int16_t> effect, std::size_t at) {
  for (std::size_t i = 0; i < effect.size() && at + i < heard.size(); ++i) heard[at + i] -= effect[i];
}

double energy(std::span<const double> samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0, [](double sum, double x) { return sum + x * x; });
}

// A low buzz and, 20 ms later, a high blip: what is heard is the two added
// together, the blip 0 to 120 ms after the buzz (behind what the stream
// already held of the buzz), with less than 5 % of the
// heard energy left over; either alone leaves far more.
TEST(SoundServer, TwoEffectsStartedTwentyMillisecondsApartAreBothHeardMixed) {
  GameSounds sounds;
  const auto recording = recordTheSink();
  sounds.play(SoundEffect::Mistype);
  QTest::qWait(20);
  sounds.play(SoundEffect::Hit);
  QTest::qWait(500);
  const std::vector<std::int16_t> samples = recording->stop();
  const std::vector<Burst> heard = burstsIn(samples, kThreshold, kLongestGap);
  ASSERT_EQ(heard.size(), 1U) << described(heard, SoundEffect::Mistype) << " of " << samples.size() << " samples";

  const std::vector<std::int16_t> buzz = renderEffect(SoundEffect::Mistype);
  const std::vector<std::int16_t> blip = renderEffect(SoundEffect::Hit);
  constexpr std::size_t kTenMs = kSoundSampleRate / 100;
  const std::size_t from = heard.front().start > kTenMs ? heard.front().start - kTenMs : 0;
  std::vector<double> left(samples.begin() + static_cast<std::ptrdiff_t>(from),
                           samples.begin() + static_cast<std::ptrdiff_t>(std::min(samples.size(), heard.front().end + kTenMs)));
  const double total = energy(left);
  const std::size_t buzzAt = bestFit(left, buzz, 0, 2 * kTenMs);
  std::vector<double> withoutBuzz = left;
  subtract(withoutBuzz, buzz, buzzAt);
  const std::size_t blipAt = bestFit(withoutBuzz, blip, buzzAt, 12 * kTenMs);
  std::vector<double> withoutBlip = left;
  subtract(withoutBlip, blip, blipAt);
  std::vector<double> withoutBoth = withoutBuzz;
  subtract(withoutBoth, blip, blipAt);

  EXPECT_LT(energy(withoutBoth) / total, 0.05) << "the blip " << (blipAt - buzzAt) * 1000 / kSoundSampleRate << " ms after the buzz";
  EXPECT_GT(energy(withoutBuzz) / total, 0.2) << "the blip is heard";
  EXPECT_GT(energy(withoutBlip) / total, 0.2) << "the buzz is heard";
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// From play() to the moment the effect's first samples are handed to the
// server; between effects the stream rests, and every effect that wakes it
// is heard whole.
TEST(SoundServer, AnEffectLeavesTheGameWithinThirtyMillisecondsAndAQuietGameRests) {
  QtSounds sounds;
  sounds.load();
  ASSERT_TRUE(QTest::qWaitFor([&] { return sounds.hasStream(); }, 3000));
  QElapsedTimer clock;
  std::vector<double> delays;
  std::mutex lock;
  sounds.onEffectLeft([&] {
    const std::lock_guard guard(lock);
    delays.push_back(clock.nsecsElapsed() / 1e6);
  });
  const auto recording = recordTheSink();
  constexpr int kPlays = 20;
  std::string figures;
  for (int play = 0; play < kPlays; ++play) {
    {
      const std::lock_guard guard(lock);
      clock.start();
      sounds.play(SoundEffect::Hit);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { const std::lock_guard guard(lock); return delays.size() > std::size_t(play); }, 1000));
    figures += " " + std::to_string(delays.back()).substr(0, 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sounds.isStreaming(); }, 1000)) << "rests when quiet";
    QTest::qWait(200);
  }
  QTest::qWait(200);
  const std::vector<Burst> heard = burstsIn(recording->stop(), kThreshold, kLongestGap);
  EXPECT_EQ(wholeCount(heard, SoundEffect::Hit), kPlays) << described(heard, SoundEffect::Hit);
  EXPECT_LE(median(delays), 30) << figures;
  EXPECT_LE(*std::max_element(delays.begin(), delays.end()), 30) << figures;
  std::printf("play() to first samples handed to the server (ms):%s\n", figures.c_str());
}

// The real window, its sounds loaded after it painted, playing stage 1 in a
// folder of its own: New Game, a name in the box, OK on the stage's message.
class PlayedWindow {
 public:
  PlayedWindow() { QDir::setCurrent(folder_.path()); }
  ~PlayedWindow() { QDir::setCurrent(startDirectory_); }

  // True once stage 1 plays with the sounds loaded.
  bool start() {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    if (!QTest::qWaitFor([&] { return window.sounds().module() != nullptr; }, 5000)) return false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
      QWidget* box = QApplication::activeModalWidget();
      if (auto* nameBox = qobject_cast<QInputDialog*>(box)) nameBox->setTextValue("Ann");
      if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->accept();
    });
    answer.start(10);
    window.game().menu.newGame.click();
    answer.stop();
    return window.game().state.playing;
  }

  // A key that starts no word of the stage: the built-in words hold no digits.
  void mistype() { QTest::keyClick(&window, Qt::Key_9); }

  MainWindow window;

 private:
  QTemporaryDir folder_;
  const QString startDirectory_ = QDir::currentPath();
};

TEST(SoundServer, InTheWindowTwentyMistypedKeysGiveTwentyWholeMistypeSounds) {
  PlayedWindow played;
  ASSERT_TRUE(played.start());
  const auto recording = recordTheSink();
  for (int key = 0; key < 20; ++key) {
    played.mistype();
    QTest::qWait(450);
  }
  const std::vector<Burst> heard = burstsIn(recording->stop(), kThreshold, kLongestGap);
  EXPECT_EQ(wholeCount(heard, SoundEffect::Mistype), 20U) << described(heard, SoundEffect::Mistype);
}

// The server is killed in the middle of a stage; the game goes on, silent,
// and once a server runs again the mistyped keys are heard again, whole.
TEST(SoundServer, AServerKilledAndStartedAgainMidGameBringsTheSoundBack) {
  PlayedWindow played;
  ASSERT_TRUE(played.start());
  server().kill();
  for (int key = 0; key < 5; ++key) {
    played.mistype();
    QTest::qWait(200);
  }
  ASSERT_TRUE(server().start());
  const auto recording = recordTheSink();
  for (int key = 0; key < 40; ++key) {
    played.mistype();
    QTest::qWait(300);
  }
  const std::vector<Burst> heard = burstsIn(recording->stop(), kThreshold, kLongestGap);
  EXPECT_TRUE(played.window.game().state.playing);
  EXPECT_GE(wholeCount(heard, SoundEffect::Mistype), 20U) << described(heard, SoundEffect::Mistype);
}

}  // namespace
}  // namespace corvane
