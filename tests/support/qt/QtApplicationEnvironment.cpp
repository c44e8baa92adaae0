// Every window test runs inside one QApplication on the offscreen platform,
// so the suite needs no display. Its screen is 3840 x 2160, with room for
// every zoom; the player's settings and data (the history and the replays
// of the games the tests play) live in folders of the suite's own, and every
// test starts with a player who has chosen nothing yet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" CORVANE_TEST_SCREEN);
    qputenv("XDG_CONFIG_HOME", settingsFolder_.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataFolder_.path().toLocal8Bit());
    application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[13] = "window_tests";
  char* argv_[2] = {name_, nullptr};
  QTemporaryDir settingsFolder_;
  QTemporaryDir dataFolder_;
  std::unique_ptr<QApplication> application_;
};

class ForgetTheChoices : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { QSettings(QStringLiteral("QEL"), QStringLiteral("corvane")).clear(); }
};

[[maybe_unused]] const bool kForgets = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetTheChoices);
  return true;
}();

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
