/*
 * Starts the program from its command line. Help, version, a command-line error and --verify are
 * answered before any Qt application exists, so they need no display. --export-history builds only
 * a QCoreApplication and exits with the export's result. Otherwise a QApplication is created, the
 * data folder is optionally entered, and the main window is built and shown. A replay starts
 * watching if one was asked for, and then the event loop runs. Any std::exception escaping the
 * windowed or export path is printed to stderr and gives exit code 1.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>
#include <optional>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/FirstPaintReport.h"
#include "app/MainWindow.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryExport.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayFile.h"

namespace {

// Printed only for --help, on stdout. A command-line error prints just a pointer to --help, on
// stderr.
constexpr const char* kUsage =
    "Usage: corvane [--help] [--version] [--zoom N] [--seed N] [--words FILE] [--data-folder]\n"
    "               [--export-history FOLDER] [--verify FILE] [--replay FILE]\n"
    "               [Qt options]\n"
    "QEL's Corvane, a typing game: type the falling words before they wear\n"
    "away the ground. It reads 01.txt, Stage.dat and score.dat from the\n"
    "current directory and keeps the high scores in score.dat.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "  --zoom N   show the game N times as large (1, 2 or 3); without it the\n"
    "             window opens as large as the screen allows and the field\n"
    "             fits it\n"
    "  --seed N   start the random generator from N (0 to 18446744073709551615),\n"
    "             so the same seed brings the same game; without it the time\n"
    "             of day seeds it\n"
    "  --verify FILE\n"
    "             play the recorded game in FILE again without a window and\n"
    "             check its stage and score: exit 0 when they match, 1 when\n"
    "             they differ, 2 when the file cannot be read\n"
    "  --replay FILE\n"
    "             watch the recorded game in FILE in the window\n"
    "  --words FILE\n"
    "             play the words of FILE (one word a line, in any alphabet) for\n"
    "             this run, whatever list Settings > Words > Word list chose\n"
    "  --data-folder\n"
    "             keep 01.txt, Stage.dat and score.dat in the player's own data\n"
    "             folder (~/.local/share/corvane, or $XDG_DATA_HOME/corvane),\n"
    "             made when missing, instead of the current directory\n"
    "  --export-history FOLDER\n"
    "             write the history of every game played (kept in\n"
    "             ~/.local/share/corvane/history.sqlite) as games.csv and\n"
    "             keys.csv into FOLDER, and exit; needs no display\n"
    "\n"
    "An option's value may also follow an equals sign: --zoom=2. Qt's own\n"
    "options, such as -platform and -style, are taken as Qt documents them.\n";

// Exit code of a command line that cannot be used, as usual for a misuse.
constexpr int kUsageError = 2;
// Exit codes of --verify.
constexpr int kReplayDiffers = 1;
constexpr int kReplayUnreadable = 2;

// Plays the file's game again without a window, and says whether it ends
// as recorded.
int verifyReplay(const std::string& file) {
  // When the file cannot be read, the reason goes to stderr and nothing is played.
  const corvane::ReplayReading reading = corvane::readReplayFile(file);
  if (!reading.replay) {
    std::fprintf(stderr, "corvane: %s: %s\n", file.c_str(), reading.problem.c_str());
    return kReplayUnreadable;
  }
  const corvane::ReplayCheck check = corvane::checkReplay(*reading.replay);
  // The report goes to stdout whether or not the replay matches; only the exit code tells the two
  // apart.
  std::printf("%s\n", check.report.c_str());
  return check.matches ? 0 : kReplayDiffers;
}

// The answers that need no window, so they work without a display.
std::optional<int> answerWithoutWindow(const corvane::CommandLine& line) {
  // The checks run in this order, so when parseCommandLine sets both showHelp and an error, help
  // is printed and the exit code is 0.
  if (line.showHelp) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (line.showVersion) {
    std::printf("QEL's Corvane %s\n", CORVANE_VERSION);
    return 0;
  }
  if (!line.error.empty()) {
    std::fprintf(stderr, "corvane: %s\nTry 'corvane --help' for the options.\n", line.error.c_str());
    return kUsageError;
  }
  // --verify is answered here, so it runs without a display and exits without building a window.
  if (!line.verifyFile.empty()) return verifyReplay(line.verifyFile);
  return std::nullopt;
}

// The history as CSV, without a window and so without a display.
int exportHistoryWithoutWindow(int argc, char** argv, const std::string& folder) {
  // Builds a QCoreApplication rather than a QApplication, so no display connection is needed. The
  // name is set before the database is built.
  QCoreApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("corvane"));
  corvane::HistoryDatabase history(corvane::HistoryDatabase::defaultPath());
  // Problems the database reports go straight to stderr. Only an unreadable database stops the
  // export with code 1.
  history.onProblem = [](const QString& problem) { std::fprintf(stderr, "corvane: %s\n", qPrintable(problem)); };
  history.open();
  if (!history.readable()) return 1;
  // An empty problem string means the export succeeded.
  const QString problem = corvane::exportHistory(history.connection(), QString::fromLocal8Bit(folder.c_str()));
  if (problem.isEmpty()) return 0;
  std::fprintf(stderr, "corvane: %s\n", qPrintable(problem));
  return 1;
}

// Must run before the game reads its first file. When the folder cannot be
// used the game still starts, in the current directory, and says so once
// its window is on screen.
QString enterDataFolder() {
  const QString problem = corvane::enterDataFolder();
  // Success returns the empty string unchanged, and main reads that as "no warning".
  if (problem.isEmpty()) return problem;
  return problem +
         QStringLiteral("\nThe game keeps its files in %1 instead.").arg(QDir::toNativeSeparators(QDir::currentPath()));
}

}  // namespace

int main(int argc, char** argv) {
  // argv + 1 skips the program's name. The full argv still goes to the Qt application below, which
  // takes Qt's own options.
  const corvane::CommandLine line = corvane::parseCommandLine({argv + 1, argv + argc});
  // Any value here ends the run with that exit code; an empty optional goes on to the windowed
  // game.
  if (const auto exitCode = answerWithoutWindow(line)) return *exitCode;
  try {
    // The export runs inside the try, so an exception from it also gives exit code 1.
    if (line.exportHistoryFolder) return exportHistoryWithoutWindow(argc, argv, *line.exportHistoryFolder);
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("corvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.qel.Corvane"));
    // The folder is entered after QApplication exists and before MainWindow is built.
    const QString folderProblem = line.useDataFolder ? enterDataFolder() : QString();
    corvane::MainWindow window(line.zoom, line.seed, line.words);
    // The warning is raised before showAtStart.
    if (!folderProblem.isEmpty()) window.desktop().showWarning(folderProblem);
    corvane::reportFirstPaintIfAsked(window);
    window.showAtStart();
    // Watching starts after the window is shown at its start size.
    if (!line.replayFile.empty()) window.replayWatching().watch(QString::fromLocal8Bit(line.replayFile.c_str()));
    return application.exec();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "corvane: %s\n", error.what());
    return 1;
  }
}
