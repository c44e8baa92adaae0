/*
 * Starts the game. Help and version requests are answered on standard output before any Qt object
 * exists. Otherwise a QApplication and the main window run the event loop. An exception that
 * escapes setup or the loop is reported on standard error and gives exit code 1.
 */
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

#include "ui/QtMainWindow.h"

namespace {

constexpr const char* kUsage =
    "Usage: corvane [--help] [--version]\n"
    "QEL's Corvane, a typing game: type the falling words before they wear\n"
    "away the ground. It reads 01.txt, Stage.dat and score.dat from the\n"
    "current directory and keeps the high scores in score.dat.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

// The answers that need no window, so they work without a display.
std::optional<int> answerWithoutWindow(int argc, char** argv) {
  // Whichever of --help or --version comes first in the arguments wins. Other arguments are left
  // for QApplication.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("QEL's Corvane %s\n", CORVANE_VERSION);
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto exitCode = answerWithoutWindow(argc, argv)) return *exitCode;
  try {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("corvane"));
    corvane::QtMainWindow window;
    window.show();
    return application.exec();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "corvane: %s\n", error.what());
    return 1;
  }
}
