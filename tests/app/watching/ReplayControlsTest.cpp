// The slider along a watched game jumps ten seconds for a click beside its
// handle, and where it is let go after a drag.
#include <gtest/gtest.h>

#include <QSlider>
#include <QTest>
#include <optional>

#include "app/watching/ReplayControls.h"

namespace corvane {
namespace {

TEST(ReplayControls, AClickBesideTheHandleJumpsTenSecondsAndADragWhereItIsLetGo) {
  ReplayControls controls(166000, nullptr);
  controls.resize(800, 40);
  controls.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&controls));
  std::optional<std::int64_t> jumped;
  controls.jumpChosen = [&jumped](std::int64_t atMs) { jumped = atMs; };
  QSlider& slider = *controls.findChild<QSlider*>();

  QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(slider.width() - 5, slider.height() / 2));
  EXPECT_EQ(jumped, 10000);

  jumped.reset();
  slider.setSliderDown(true);
  slider.setSliderPosition(120000);
  EXPECT_FALSE(jumped.has_value());  // not while held
  slider.setSliderDown(false);
  EXPECT_EQ(jumped, 120000);
}

}  // namespace
}  // namespace corvane
