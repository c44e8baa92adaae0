// The window's speakers stay silent until the sounds module loads and for
// good where it is missing; the on/off choice made before loading reaches
// the module; the game looks for the module only in folders fixed beside
// its own executable, never in the current folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "audio/ModuleSounds.h"

namespace corvane {
namespace {

TEST(ModuleSounds, WithoutTheModulePlaysNothingAndKeepsTheChoice) {
  QTemporaryDir empty;
  ModuleSounds sounds({empty.path(), QStringLiteral("/nonexistent")});
  sounds.setEnabled(false);
  sounds.load();
  EXPECT_EQ(sounds.module(), nullptr);
  EXPECT_FALSE(sounds.isEnabled());
  for (const SoundEffect effect : kSoundEffects) sounds.play(effect);
}

// Switched off before the module came, and on and off again after.
TEST(ModuleSounds, PassesTheOnOffChoiceToTheModule) {
  QTemporaryDir empty;
  ModuleSounds sounds({empty.path(), QStringLiteral(CORVANE_SOUNDS_MODULE_FOLDER)});
  sounds.setEnabled(false);
  EXPECT_EQ(sounds.module(), nullptr) << "nothing loads before it is asked to";
  sounds.load();
  ASSERT_NE(sounds.module(), nullptr);
  EXPECT_FALSE(sounds.module()->isEnabled());
  sounds.setEnabled(true);
  EXPECT_TRUE(sounds.module()->isEnabled());
  sounds.setEnabled(false);
  EXPECT_FALSE(sounds.module()->isEnabled());
}

// A module planted in the current folder is never the game's.
TEST(ModuleSounds, TheGameLooksOnlyBesideItsExecutable) {
  QTemporaryDir current;
  const QString startDirectory = QDir::currentPath();
  QDir::setCurrent(current.path());
  const QStringList folders = ModuleSounds::gameFolders();
  QDir::setCurrent(startDirectory);

  const QString executableFolder = QCoreApplication::applicationDirPath();
  const QString executableParent = QDir::cleanPath(executableFolder + QStringLiteral("/.."));
  ASSERT_EQ(folders.size(), 2);
  EXPECT_EQ(folders[0], executableFolder);
  EXPECT_TRUE(folders[1].startsWith(executableParent + QLatin1Char('/'))) << folders[1].toStdString();
  EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/corvane"))) << folders[1].toStdString();
  for (const QString& folder : folders) EXPECT_FALSE(folder.startsWith(current.path())) << folder.toStdString();
}

}  // namespace
}  // namespace corvane
