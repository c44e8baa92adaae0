#include "qt/TimerBinding.h"

namespace corvane {

namespace {

void mirror(const Timer& timer, QTimer& qtTimer) {
  if (qtTimer.interval() != timer.interval()) qtTimer.setInterval(timer.interval());
  if (timer.enabled() && !qtTimer.isActive()) qtTimer.start();
  if (!timer.enabled()) qtTimer.stop();
}

}  // namespace

QTimer* bindTimer(Timer& timer, QObject& owner) {
  // A coarse timer may drift by a few per cent; the drop tick sets the pace.
  auto* qtTimer = new QTimer(&owner);
  qtTimer->setTimerType(Qt::PreciseTimer);
  QObject::connect(qtTimer, &QTimer::timeout, [&timer] { timer.fire(); });
  mirror(timer, *qtTimer);
  timer.onChanged([&timer, qtTimer] { mirror(timer, *qtTimer); });
  return qtTimer;
}

}  // namespace corvane
