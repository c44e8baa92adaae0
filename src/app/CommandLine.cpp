#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <unistd.h>

#include <charconv>
#include <string_view>
#include <utility>

#include "app/Zoom.h"

namespace corvane {

namespace {

// Qt's own options, as QGuiApplication and QApplication read them: Qt takes
// them from the same arguments, so they must pass here.
struct QtOption {
  const char* name;
  bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true}, {"qwindowicon", true},  {"qwindowtitle", true},
    {"reverse", false},  {"session", true},            {"display", true},       {"geometry", true},
    {"style", true},     {"stylesheet", true},         {"widgetcount", false},
};

// Our own options: the game's --zoom and --seed take a value, written
// "--zoom 2" or "--zoom=2".
const QCommandLineOption kHelp(QStringLiteral("help"));
const QCommandLineOption kVersion(QStringLiteral("version"));
const QCommandLineOption kDataFolder(QStringLiteral("data-folder"));
const QCommandLineOption kZoom(QStringLiteral("zoom"), QString(), QStringLiteral("N"));
const QCommandLineOption kSeed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
const QCommandLineOption kExportHistory(QStringLiteral("export-history"), QString(), QStringLiteral("FOLDER"));
const QCommandLineOption kVerify(QStringLiteral("verify"), QString(), QStringLiteral("FILE"));
const QCommandLineOption kReplay(QStringLiteral("replay"), QString(), QStringLiteral("FILE"));
const QCommandLineOption kWords(QStringLiteral("words"), QString(), QStringLiteral("FILE"));

// Digits only: no sign, no blanks, nothing after the number.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || stop != end || text.front() == '-') return std::nullopt;
  return number;
}

void addOptions(QCommandLineParser& parser) {
  // Qt's options start with one dash, ours with two; both are long names.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QCommandLineOption& option :
       {kHelp, kVersion, kDataFolder, kZoom, kSeed, kWords, kExportHistory, kVerify, kReplay})
    parser.addOption(option);
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name));
    if (qt.takesValue) option.setValueName(QStringLiteral("value"));
    parser.addOption(option);
  }
}

// The first fault is the one worth telling.
void fail(CommandLine& line, std::string message) {
  if (line.error.empty()) line.error = std::move(message);
}

// An option given twice takes its last value; every value must be good.
void readSeed(const QCommandLineParser& parser, CommandLine& line) {
  for (const QString& written : parser.values(kSeed)) {
    const std::string value = written.toStdString();
    line.seed = parseNumber<std::uint64_t>(value);
    if (!line.seed) fail(line, "--seed takes a whole number from 0 to 18446744073709551615, not \"" + value + "\"");
  }
}

void readZoom(const QCommandLineParser& parser, CommandLine& line) {
  for (const QString& written : parser.values(kZoom)) {
    line.zoom = parseNumber<int>(written.toStdString());
    if (!line.zoom || *line.zoom < kSmallestZoom || *line.zoom > kLargestZoom) {
      line.zoom.reset();
      fail(line, "--zoom takes 1, 2 or 3");
    }
  }
}

// A file the game cannot read is refused here, where the player typed it.
void readWords(const QCommandLineParser& parser, CommandLine& line) {
  for (const QString& written : parser.values(kWords)) {
    const std::filesystem::path path = written.toStdString();
    std::error_code error;
    line.words = std::filesystem::absolute(path, error);
    if (error || !std::filesystem::is_regular_file(path, error) || ::access(path.c_str(), R_OK) != 0) {
      line.words.reset();
      fail(line, "--words takes a word file to read, and \"" + written.toStdString() + "\" is none");
    }
  }
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments) {
  QStringList words{QStringLiteral("corvane")};
  for (const char* argument : arguments) words << QString::fromLocal8Bit(argument);
  QCommandLineParser parser;
  addOptions(parser);

  CommandLine line;
  if (!parser.parse(words)) {
    line.error = parser.errorText().toStdString();
    return line;
  }
  // The file manager hands over a replay file as it is, without --replay.
  QStringList leftOver = parser.positionalArguments();
  if (leftOver.size() == 1 && leftOver.front().endsWith(QStringLiteral(".corvane-replay"))) {
    line.replayFile = leftOver.takeFirst().toLocal8Bit().toStdString();
  }
  if (!leftOver.isEmpty()) {
    line.error = "unexpected argument \"" + leftOver.constFirst().toStdString() + "\"";
    return line;
  }
  line.showHelp = parser.isSet(kHelp);
  line.showVersion = parser.isSet(kVersion);
  line.useDataFolder = parser.isSet(kDataFolder);
  // In the order the options are listed in --help.
  readZoom(parser, line);
  readSeed(parser, line);
  readWords(parser, line);
  if (parser.isSet(kExportHistory)) {
    line.exportHistoryFolder = parser.values(kExportHistory).constLast().toStdString();
    if (line.exportHistoryFolder->empty()) fail(line, "--export-history takes a folder");
  }
  // A file name is the local 8-bit form the file system takes.
  if (parser.isSet(kVerify)) line.verifyFile = parser.value(kVerify).toLocal8Bit().toStdString();
  if (parser.isSet(kReplay)) line.replayFile = parser.value(kReplay).toLocal8Bit().toStdString();
  return line;
}

}  // namespace corvane
