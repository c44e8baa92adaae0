// The data folder is the desktop's per-user data location, made when
// missing and then the current directory; when it cannot be made the
// current directory stays and the player is told why.
#include "app/DataFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace corvane {
namespace {

// The fixture records the current directory and XDG_DATA_HOME when it is built and puts both back
// when it is destroyed. hadDataHome_ tells an unset variable from an empty one, so an unset one is
// unset again rather than left empty.
class DataFolder : public ::testing::Test {
 protected:
  ~DataFolder() override {
    QDir::setCurrent(startDirectory_);
    if (hadDataHome_) {
      qputenv("XDG_DATA_HOME", dataHome_);
    } else {
      qunsetenv("XDG_DATA_HOME");
    }
  }

  void setDataHome(const QString& path) { qputenv("XDG_DATA_HOME", path.toUtf8()); }

  QTemporaryDir home;

 private:
  const QString startDirectory_ = QDir::currentPath();
  const bool hadDataHome_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  const QByteArray dataHome_ = qgetenv("XDG_DATA_HOME");
};

TEST_F(DataFolder, IsMadeWhenMissingAndBecomesTheCurrentDirectory) {
  // Three levels below the temporary home are missing, so enterDataFolder has to create each of
  // them.
  setDataHome(home.path() + "/not/yet/there");
  const QString expected = home.path() + "/not/yet/there/" + QCoreApplication::applicationName();
  EXPECT_EQ(dataFolderPath(), expected);

  EXPECT_EQ(enterDataFolder(), "");
  EXPECT_TRUE(QFileInfo(expected).isDir());
  EXPECT_EQ(QDir::current().canonicalPath(), QDir(expected).canonicalPath());

  // The test leaves the folder and enters it again, to check that a folder that already exists is
  // entered with no error.
  QDir::setCurrent(home.path());
  EXPECT_EQ(enterDataFolder(), "") << "an existing folder is simply entered";
  EXPECT_EQ(QDir::current().canonicalPath(), QDir(expected).canonicalPath());
}

TEST_F(DataFolder, ThatCannotBeMadeLeavesTheCurrentDirectory) {
  // A plain file stands where the data home should be, so no folder can be made under it; the
  // returned problem must name that path.
  QFile inTheWay(home.path() + "/share");
  ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
  inTheWay.close();
  setDataHome(inTheWay.fileName());
  const QString before = QDir::currentPath();

  const QString problem = enterDataFolder();
  EXPECT_TRUE(problem.contains(inTheWay.fileName())) << problem.toStdString();
  EXPECT_EQ(QDir::currentPath(), before);
}

}  // namespace
}  // namespace corvane
