// A program that links the sound resources finds every effect at its URL,
// byte for byte as the synthesiser makes it.
#include "sounds/SoundResources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

#include "sounds/WavFile.h"

namespace corvane {
namespace {

TEST(SoundResources, EveryEffectIsEmbeddedAtItsUrl) {
  for (const SoundEffect effect : kSoundEffects) {
    const QUrl url(QString::fromStdString(soundResourceUrl(effect)));
    ASSERT_EQ(url.scheme(), "qrc") << soundFileName(effect);
    QFile file(':' + url.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << soundFileName(effect);
    const QByteArray embedded = file.readAll();
    const std::vector<std::uint8_t> made = wavBytes(renderEffect(effect), kSoundSampleRate);
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), made.begin(), made.end(),
                           [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
        << soundFileName(effect);
  }
}

}  // namespace
}  // namespace corvane
