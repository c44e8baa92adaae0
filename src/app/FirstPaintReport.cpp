/*
 * Prints one line of start-up figures and quits, only when the environment variable is set. It
 * does this through an event filter on the window that notices the first paint event and reports
 * one event-loop turn later. The watcher is parented to the window, so it lives as long as the
 * window.
 */
#include "app/FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace corvane {

namespace {

long residentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    // Takes the first number after the tag, so "VmRSS:   12345 kB" gives 12345; a missing file or
    // line gives -1.
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// Reports once the first paint event has been handled and the window
// flushed to the screen, which the next turn of the event loop sees.
class FirstPaintWatcher : public QObject {
 public:
  explicit FirstPaintWatcher(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // seen_ makes later paints pass unnoticed, so the report is queued once.
    if (watched == &window_ && event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, this, &FirstPaintWatcher::report);
    }
    // Returning false lets every event, the paint included, go on as usual.
    return false;
  }

 private:
  void report() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Processor ticks times 1000 over CLOCKS_PER_SEC gives milliseconds.
    const long long processorMs = static_cast<long long>(std::clock()) * 1000 / CLOCKS_PER_SEC;
    std::printf("%lld %lld %ld %dx%d\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                processorMs, residentKiB(), window_.width(), window_.height());
    std::fflush(stdout);
    QCoreApplication::quit();
  }

  QWidget& window_;
  bool seen_ = false;
};

}  // namespace

void reportFirstPaintIfAsked(QWidget& window) {
  if (!qEnvironmentVariableIsSet("CORVANE_REPORT_FIRST_PAINT")) return;
  window.installEventFilter(new FirstPaintWatcher(window));
}

}  // namespace corvane
