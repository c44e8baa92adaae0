// The view the player chose is there again at the next run; the file is
// written only when a choice changes; a value out of range, or a settings
// file that is garbage or cannot be written, leaves the game on its defaults
// and keeps a new choice for the run.
#include "app/Preferences.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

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

// The game keeps every choice at each start: a value the file holds
// already leaves the file as it is, a new one writes it.
TEST(Preferences, WritesTheFileOnlyWhenAChoiceChanges) {
  QTemporaryDir folder;
  const QString file = folder.filePath("corvane.conf");
  // A comment of our own lasts until QSettings writes the file anew.
  const auto markFile = [&file] {
    QFile marked(file);
    ASSERT_TRUE(marked.open(QIODevice::Append));
    marked.write("; as left\n");
  };
  const auto rewritten = [&file] {
    QFile read(file);
    return !read.open(QIODevice::ReadOnly) || !read.readAll().contains("; as left");
  };
  const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03", 6);
  Preferences(file).setLevel(Level::Qel);
  Preferences(file).setSound(false);
  Preferences(file).setStageChoice(3);
  Preferences(file).setWindowGeometry(geometry);
  markFile();

  Preferences again(file);
  again.setLevel(Level::Qel);
  again.setSound(false);
  again.setStageChoice(3);
  again.setWindowGeometry(geometry);
  EXPECT_FALSE(rewritten()) << "nothing changed";

  const struct {
    const char* what;
    std::function<void(Preferences&)> change;
  } changes[] = {{"level", [](Preferences& p) { p.setLevel(Level::Meniac); }},
                 {"sound", [](Preferences& p) { p.setSound(true); }},
                 {"stage", [](Preferences& p) { p.setStageChoice(4); }},
                 {"geometry", [&geometry](Preferences& p) { p.setWindowGeometry(geometry + '\x01'); }}};
  for (const auto& c : changes) {
    markFile();
    Preferences preferences(file);
    c.change(preferences);
    EXPECT_TRUE(rewritten()) << c.what;
  }
  const Preferences read(file);
  EXPECT_EQ(read.level(), Level::Meniac);
  EXPECT_TRUE(read.sound());
  EXPECT_EQ(read.stageChoice(), 4);
  EXPECT_EQ(read.windowGeometry(), geometry + '\x01');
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
