/*
 * Keeps the player's lasting choices in a QSettings store, either the platform's default store for
 * the application or a named INI file. Each getter reads one key and falls back to a default when
 * the value is missing, is not a number, or is out of range. Choices with a fixed set of values
 * are stored as names from a table and mapped back to the enumerator by their position. Every
 * setter goes through store, which asks holds whether the store already has an equal value and
 * writes and syncs only when it differs.
 */
#include "app/Preferences.h"

#include <algorithm>
#include <array>

#include "engine/GameFlow.h"
#include "engine/menus/StageSelection.h"
#include "qt/QtText.h"
#include "app/Zoom.h"

namespace corvane {

namespace {

// A slash in a key makes a group, so in the INI form "words/source" is the key source under the
// section [words].
const QString kWordOrigin = QStringLiteral("words/source");
const QString kLevel = QStringLiteral("words/level");
const QString kWordList = QStringLiteral("words/list");
const QString kWordListFile = QStringLiteral("words/listFile");
const QString kStageChoice = QStringLiteral("game/startStageChoice");
const QString kPlayerName = QStringLiteral("game/playerName");
const QString kClassicPixels = QStringLiteral("view/classicPixels");
const QString kZoom = QStringLiteral("view/zoom");
const QString kWindowGeometry = QStringLiteral("view/windowGeometry");
const QString kKindMarks = QStringLiteral("view/kindMarks");
const QString kStatusLine = QStringLiteral("view/statusLine");
const QString kPaceAgainstBest = QStringLiteral("view/paceAgainstBest");
const QString kSound = QStringLiteral("sound/on");

// Choices are kept by name, so that a hand-edited file reads plainly.
const std::array<QString, 2> kOriginNames = {QStringLiteral("list"), QStringLiteral("random")};
// A name's position is its enumerator's value: setWordList indexes this table by the enumerator,
// and choiceNamed casts the position back, so reordering the names changes what a kept file means.
const std::array<QString, 4> kListNames = {QStringLiteral("classic"), QStringLiteral("built-in"),
                                           QStringLiteral("dictionary"), QStringLiteral("file")};
// Same rule as the list names: setLevel indexes by the Level value, and level() casts the position
// back.
const std::array<QString, 4> kLevelNames = {QStringLiteral("amateur"), QStringLiteral("professional"),
                                            QStringLiteral("meniac"), QStringLiteral("qel")};

// Position-to-enumerator lookup shared by the getters. The match is exact and case-sensitive, so
// "Random" or an empty value gives the fallback.
template <typename Choice, std::size_t N>
Choice choiceNamed(const QString& name, const std::array<QString, N>& names, Choice fallback) {
  const auto found = std::find(names.begin(), names.end(), name);
  // For example, "random" is found at position 1 of kOriginNames, so the result is the WordOrigin
  // whose value is 1.
  return found == names.end() ? fallback : static_cast<Choice>(found - names.begin());
}

}  // namespace

Preferences::Preferences() : settings_(QStringLiteral("QEL"), QStringLiteral("corvane")) {}

// The file is read and written as INI whatever its extension.
Preferences::Preferences(const QString& fileName) : settings_(fileName, QSettings::IniFormat) {}

// The game keeps every choice at each start and after each change; a value
// the file holds already is not written again.
void Preferences::store(const QString& key, const QVariant& value) {
  // A key missing from the store never counts as held, so the first call for each key always
  // writes.
  if (holds(key, value)) return;
  settings_.setValue(key, value);
  // Flushes now rather than when QSettings next chooses to, so a choice reaches storage before the
  // call returns.
  settings_.sync();
}

// Values come back from the file as text, the window's geometry as bytes.
bool Preferences::holds(const QString& key, const QVariant& value) const {
  const QVariant kept = settings_.value(key);
  if (!kept.isValid()) return false;
  // Geometry is compared byte for byte, because turning arbitrary bytes into text could make two
  // different blobs look equal.
  if (value.typeId() == QMetaType::QByteArray) return kept.toByteArray() == value.toByteArray();
  // A bool or int set this run comes back from an INI file as text, so both sides are compared as
  // text: true matches "true", and 3 matches "3".
  return kept.toString() == value.toString();
}

WordOrigin Preferences::wordOrigin() const {
  return choiceNamed(settings_.value(kWordOrigin).toString(), kOriginNames, WordOrigin::List);
}

void Preferences::setWordOrigin(WordOrigin origin) { store(kWordOrigin, kOriginNames.at(static_cast<std::size_t>(origin))); }

Level Preferences::level() const {
  return choiceNamed(settings_.value(kLevel).toString(), kLevelNames, Level::Professional);
}

void Preferences::setLevel(Level level) { store(kLevel, kLevelNames.at(static_cast<std::size_t>(level))); }

int Preferences::stageChoice() const {
  bool number = false;
  // With the ok flag, text that is not a number, such as "x", is told apart from a stored 0.
  const int choice = settings_.value(kStageChoice).toInt(&number);
  // Any out-of-range or unreadable value gives the first choice, 1; so do 0 and negative numbers.
  return number && choice >= 1 && choice <= StageSelection::kChoices ? choice : 1;
}

void Preferences::setStageChoice(int choice) { store(kStageChoice, choice); }

// A list named without its file reads as the classic list.
WordListChoice Preferences::wordList() const {
  WordListChoice choice;
  choice.origin = choiceNamed(settings_.value(kWordList).toString(), kListNames, WordListOrigin::Classic);
  const QString file = settings_.value(kWordListFile).toString();
  // Only these two origins use the file key; for the others, a file path left from an earlier
  // choice is ignored.
  const bool needsFile = choice.origin == WordListOrigin::Dictionary || choice.origin == WordListOrigin::File;
  if (!needsFile) return choice;
  // This returns a default-constructed choice without a path, not the named origin.
  if (file.isEmpty()) return {};
  choice.path = file.toStdString();
  return choice;
}

void Preferences::setWordList(const WordListChoice& choice) {
  store(kWordList, kListNames.at(static_cast<std::size_t>(choice.origin)));
  // The path is written even for lists that need none; wordList() skips it on reading, so a later
  // switch back to a file list has no effect on it.
  store(kWordListFile, QString::fromStdString(choice.path.string()));
}

std::string Preferences::playerName() const { return keptPlayerName(toGameText(settings_.value(kPlayerName).toString())); }

void Preferences::setPlayerName(const std::string& name) { store(kPlayerName, fromGameText(name)); }

bool Preferences::classicPixels() const { return settings_.value(kClassicPixels, false).toBool(); }

void Preferences::setClassicPixels(bool classic) { store(kClassicPixels, classic); }

std::optional<int> Preferences::zoom() const {
  bool number = false;
  const int zoom = settings_.value(kZoom).toInt(&number);
  // For example, a stored 0 or 4 gives none, because only kSmallestZoom through kLargestZoom (1 to
  // 3) count as a zoom.
  if (!number || zoom < kSmallestZoom || zoom > kLargestZoom) return std::nullopt;
  return zoom;
}

// None is kept as 0, which zoom() reads back as none because it is below kSmallestZoom.
void Preferences::setZoom(std::optional<int> zoom) { store(kZoom, zoom.value_or(0)); }

// A missing key gives an empty byte array.
QByteArray Preferences::windowGeometry() const { return settings_.value(kWindowGeometry).toByteArray(); }

void Preferences::setWindowGeometry(const QByteArray& geometry) { store(kWindowGeometry, geometry); }

bool Preferences::kindMarks() const { return settings_.value(kKindMarks, true).toBool(); }

void Preferences::setKindMarks(bool marks) { store(kKindMarks, marks); }

bool Preferences::statusLine() const { return settings_.value(kStatusLine, true).toBool(); }

void Preferences::setStatusLine(bool shown) { store(kStatusLine, shown); }

bool Preferences::paceAgainstBest() const { return settings_.value(kPaceAgainstBest, false).toBool(); }

void Preferences::setPaceAgainstBest(bool on) { store(kPaceAgainstBest, on); }

bool Preferences::sound() const { return settings_.value(kSound, true).toBool(); }

void Preferences::setSound(bool on) { store(kSound, on); }

}  // namespace corvane
