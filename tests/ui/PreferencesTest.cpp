// The view the player chose is there again at the next run; a value out of
// range, or a settings file that is garbage or cannot be written, leaves the
// game on its defaults and keeps a new choice for the run.
#include "ui/Preferences.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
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

// Hand-edited values the game cannot use read as the defaults; a name reads
// as the prompt would have taken it.
TEST(Preferences, ReadsValuesOutOfRangeAsTheDefaults) {
  QTemporaryDir folder;
  const QString file = folder.filePath("corvane.conf");
  {
    QSettings edited(file, QSettings::IniFormat);
    edited.setValue("words/source", "Random");
    edited.setValue("words/level", "expert");
    edited.setValue("game/startStageChoice", 7);
    edited.setValue("game/playerName", "Ann\nBerenice-Clo");
    edited.setValue("view/zoom", 4);
    edited.setValue("sound/on", "maybe");
  }
  const Preferences preferences(file);
  EXPECT_EQ(preferences.wordOrigin(), WordOrigin::List);
  EXPECT_EQ(preferences.level(), Level::Professional);
  EXPECT_EQ(preferences.stageChoice(), 1);
  EXPECT_EQ(preferences.playerName(), "AnnBerenic");
  EXPECT_EQ(preferences.zoom(), std::nullopt);
  EXPECT_TRUE(preferences.sound()) << "a word other than false or 0 leaves the sound on";

  QSettings(file, QSettings::IniFormat).setValue("game/startStageChoice", 0);
  EXPECT_EQ(Preferences(file).stageChoice(), 1);
  QSettings(file, QSettings::IniFormat).setValue("game/startStageChoice", 6);
  EXPECT_EQ(Preferences(file).stageChoice(), 6);
  QSettings(file, QSettings::IniFormat).setValue("view/zoom", 3);
  EXPECT_EQ(Preferences(file).zoom(), 3);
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
