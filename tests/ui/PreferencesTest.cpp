// The view the player chose is there again at the next run; a settings
// file that is garbage or cannot be written leaves the game on its defaults
// and keeps a new choice for the run.
#include "ui/Preferences.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace corvane {
namespace {

TEST(Preferences, RemembersTheClassicPixelsBetweenRuns) {
  QTemporaryDir folder;
  const QString file = folder.filePath("corvane.conf");
  EXPECT_FALSE(Preferences(file).classicPixels()) << "the smooth view is the default";
  Preferences(file).setClassicPixels(true);
  EXPECT_TRUE(Preferences(file).classicPixels());
  Preferences(file).setClassicPixels(false);
  EXPECT_FALSE(Preferences(file).classicPixels());
}

TEST(Preferences, TakesTheDefaultsFromAFileOfGarbage) {
  QTemporaryDir folder;
  const QString file = folder.filePath("corvane.conf");
  const char bytes[] = "\x00\xff[view\n=classicPixels=\x01\n\xfe[[";
  QFile garbage(file);
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write(bytes, sizeof bytes - 1);
  garbage.close();
  EXPECT_FALSE(Preferences(file).classicPixels());
}

// A folder in the settings file's place cannot be written, not even by root.
TEST(Preferences, KeepsAChoiceForTheRunWhenTheFileCannotBeWritten) {
  QTemporaryDir folder;
  const QString file = folder.filePath("corvane.conf");
  ASSERT_TRUE(QDir(folder.path()).mkdir("corvane.conf"));
  Preferences preferences(file);
  preferences.setClassicPixels(true);
  EXPECT_TRUE(preferences.classicPixels());
}

}  // namespace
}  // namespace corvane
