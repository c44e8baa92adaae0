/*
 * Supplies the text of each new word. load fills GameState's word list from 01.txt, a chosen file
 * or dictionary, or the built-in words, filters it and tells the player through Desktop what was
 * left out. startGame prepares a practice game's missed words and weighed table, and startStage
 * decides whether a stage draws from the list or from the built-in words. nextWord then draws up
 * to twenty candidates, random strings or list words, and refuses an empty one or one whose first
 * character a live word already has.
 */
#include "engine/words/WordSource.h"

#include <algorithm>

#include "data/BuiltInWords.h"
#include "data/DictionaryFilter.h"
#include "engine/GameSettings.h"
#include "engine/GameState.h"
#include "toolkit/Desktop.h"
#include "toolkit/RandomSource.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane {

namespace {

constexpr int kAttemptsPerWord = 20;
constexpr const char* kClassicWordFile = "01.txt";

std::string cannotReadList(const std::string& fileName) {
  return "The word list " + fileName + " cannot be read.\rThe game uses its own words until it can.";
}

std::string noUsableWordIn(const std::string& fileName) {
  return "The word list " + fileName + " holds no word the game can use.\rThe game uses its own words.";
}

constexpr const char* kPracticeTrainsNothing =
    "No word of the list holds a character this practice trains.\rThe words are chosen as in a normal game.";
constexpr const char* kNoMissedWords =
    "You have missed no word in your last games.\rThis practice trains your weakest characters.";

std::string listOf(const std::u32string& characters) {
  std::string list;
  for (const char32_t character : characters) {
    if (!list.empty()) list += ", ";
    list += utf8Of(character);
  }
  return list;
}

std::string missedWordsCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " missed word" : " missed words");
}

// The longest list word a stage takes.
std::size_t longestWordOf(std::uint16_t stage) { return stage / 3 + 8; }

// The upper end of randomString's length; the lower end is 2, so Amateur strings have 2 to 4
// characters and Qel ones 2 to 13.
std::uint32_t longestRandomString(Level level) {
  switch (level) {
    case Level::Amateur: return 4;
    case Level::Meniac: return 9;
    case Level::Qel: return 13;
    case Level::Professional: break;
  }
  return 6;
}

}  // namespace

WordSource::WordSource(GameState& state, const GameSettings& settings, Desktop& desktop, RandomSource& random)
    : state_(state), settings_(settings), desktop_(desktop), random_(random) {}

bool WordSource::load() {
  // A new list invalidates the weights, so the next practice game rebuilds its table even when the
  // focus is the same.
  practiceTableBuilt_ = false;
  switch (choice_.origin) {
    case WordListOrigin::Classic: return loadClassicList();
    case WordListOrigin::BuiltIn: useBuiltInWords(); return true;
    case WordListOrigin::Dictionary:
    case WordListOrigin::File: break;
  }
  loadChosenList();
  return true;
}

bool WordSource::loadClassicList() {
  if (auto text = readWordFile(kClassicWordFile)) {
    state_.words = std::move(text->lines);
    listName_ = kClassicWordFile;
    tellLeftOut(text->leftOut, kClassicWordFile);
  } else {
    // An unreadable 01.txt falls back to the built-in words without a message; either list then
    // passes through filterWords.
    useBuiltInWords();
  }
  filterWords(state_.words);
  if (!state_.words.empty()) return true;
  desktop_.showMessage("File 01.txt invalid!");
  return false;
}

// A chosen list that is gone or unusable leaves the choice as it is, so
// that the list comes back when the file does.
void WordSource::loadChosenList() {
  // The name comes from the choice before reading, so the message can name a file that cannot be
  // read.
  const std::string fileName = listName();
  auto text = readWordFile(choice_.path);
  if (!text) {
    desktop_.showMessage(cannotReadList(fileName));
    useBuiltInWords();
    return;
  }
  state_.words = std::move(text->lines);
  listName_ = fileName;
  // A dictionary leaves out much by design: nothing to tell.
  if (choice_.origin == WordListOrigin::Dictionary) {
    keepPracticeWords(state_.words);
  } else {
    tellLeftOut(text->leftOut, fileName);
  }
  filterWords(state_.words);
  if (!state_.words.empty()) return;
  desktop_.showMessage(noUsableWordIn(fileName));
  useBuiltInWords();
}

void WordSource::useBuiltInWords() {
  fillBuiltInWords(state_.words);
  listName_ = "built-in words";
}

std::string WordSource::listName() const {
  if (choice_.origin == WordListOrigin::Classic) return kClassicWordFile;
  // Keeps only the file's last path part: lists/animals.txt shows as animals.txt.
  return choice_.path.filename().string();
}

void WordSource::tellLeftOut(std::size_t leftOut, const std::string& fileName) {
  // Nothing left out means no message; a single word gets its own singular wording.
  if (leftOut == 1) {
    desktop_.showMessage("1 word of " + fileName + " was left out: it uses characters the game cannot show.");
  } else if (leftOut > 1) {
    desktop_.showMessage(std::to_string(leftOut) + " words of " + fileName +
                         " were left out: they use characters the game cannot show.");
  }
}

std::string WordSource::sourceName() const { return settings_.randomStrings() ? "random strings" : listName_; }

std::string WordSource::levelName() const {
  if (!settings_.randomStrings()) return {};
  switch (settings_.level) {
    case Level::Amateur: return "Amateur";
    case Level::Meniac: return "Meniac";
    case Level::Qel: return "Qel";
    case Level::Professional: break;
  }
  return "Professional";
}

// A word file that cannot be read for any reason, a huge one that does not
// fit in memory included, counts as missing.
std::optional<WordFileText> WordSource::readWordFile(const std::filesystem::path& path) const {
  try {
    if (auto bytes = readBytes(path)) return decodeWordFile(*bytes);
  } catch (const std::exception&) {
    // Treated as a file without read access.
  }
  return std::nullopt;
}

void WordSource::playPractice(FocusOf focusOf, MissedWordsOf missedWordsOf) {
  practising_ = true;
  practiceFocusOf_ = std::move(focusOf);
  missedWordsOf_ = std::move(missedWordsOf);
}

void WordSource::playNormally() {
  practising_ = false;
  // Drops the missed words; the stored callbacks stay until the next playPractice replaces them.
  returningWords_ = ReturningWords();
}

void WordSource::startGame() {
  // Reset at each game so that the built-in-words message can be shown again.
  toldOfBuiltInWords_ = false;
  if (!practising_) return;
  // Missed words are fetched afresh each game by the player's name; without a callback the list
  // stays empty and no message is shown.
  returningWords_ = ReturningWords(missedWordsOf_ ? missedWordsOf_(state_.playerName) : std::vector<std::string>());
  if (missedWordsOf_ && returningWords_.empty()) desktop_.showMessage(kNoMissedWords);
  // Random strings use no list, so no table is weighed.
  if (settings_.randomStrings()) return;
  preparePracticeTable(practiceFocusOf_ ? practiceFocusOf_(state_.playerName) : startingFocus());
  if (!practiceTable_) desktop_.showMessage(kPracticeTrainsNothing);
}

// Weighing 100,000 words takes milliseconds: once per list and focus, never
// per word.
void WordSource::preparePracticeTable(PracticeFocus focus) {
  // load clears practiceTableBuilt_, so a table is reused only for the same list and focus. A
  // table that trains nothing is dropped but still counts as built, so that pair is not weighed
  // again, while startGame still reports it each game.
  if (practiceTableBuilt_ && focus == practiceFocus_) return;
  practiceTableBuilt_ = true;
  practiceFocus_ = std::move(focus);
  practiceTable_.emplace(state_.words, practiceFocus_);
  if (!practiceTable_->trainsAnything()) practiceTable_.reset();
}

// Random strings train nothing: their practice starts from no focus.
std::optional<PracticeStart> WordSource::practiceStart() const {
  if (!practising_) return std::nullopt;
  return PracticeStart{settings_.randomStrings() ? PracticeFocus{} : practiceFocus_, returningWords_.words()};
}

std::u32string WordSource::trainedCharacters() const {
  if (!practising_ || settings_.randomStrings() || !practiceTable_) return {};
  std::u32string characters;
  for (const TrainedCharacter& trained : practiceFocus_) characters += trained.character;
  return characters;
}

std::string WordSource::trainedCharactersNote() const {
  if (!practising_) return {};
  const std::string characters = listOf(trainedCharacters());
  const std::size_t missed = returningWords_.size();
  // A practice with neither trained characters nor missed words shows no note.
  if (characters.empty() && missed == 0) return {};
  if (missed == 0) return "Today: " + characters;
  if (characters.empty()) return "Today: " + missedWordsCount(missed);
  return "Today: " + characters + " and " + missedWordsCount(missed);
}

std::string WordSource::practiceStatus() const {
  if (!practising_) return {};
  const std::string characters = listOf(trainedCharacters());
  std::string status = characters.empty() ? "Practice" : "Practice: " + characters;
  // The count shows whenever missed words were asked for, 0 included.
  if (missedWordsOf_) status += "    Missed words left: " + std::to_string(returningWords_.size());
  return status;
}

void WordSource::startStage(std::uint16_t stage) {
  const std::size_t longest = longestWordOf(stage);
  // A stage switches only when no list word fits: at stage 6 the limit is 6/3 + 8 = 10 characters,
  // so a list whose shortest word has 11 switches. One short word keeps the list, though listWord
  // may then refuse most draws.
  stageTakesBuiltInWords_ = std::none_of(state_.words.begin(), state_.words.end(),
                                         [longest](const std::string& word) { return characterCount(word) <= longest; });
  if (!stageTakesBuiltInWords_) return;
  // Filled on the first stage that needs them and kept afterwards.
  if (builtInWords_.empty()) fillBuiltInWords(builtInWords_);
  // Random strings set the flag but never read the list, so nothing is told; otherwise the message
  // comes once per game.
  if (settings_.randomStrings() || toldOfBuiltInWords_) return;
  toldOfBuiltInWords_ = true;
  desktop_.showMessage("No word of " + listName() + " is short enough for stage " + std::to_string(stage) +
                       ".\rStages that your words do not fit take the game's own words.");
}

std::string WordSource::nextWord() {
  for (int attempt = 0; attempt < kAttemptsPerWord; ++attempt) {
    const std::string candidate = settings_.randomStrings() ? randomString() : listWord();
    // First characters are compared as exact code points, so a capital differs from its lower-case
    // form: Tiger and tree can stand together.
    if (!candidate.empty() && !firstCharacterTaken(firstCharacter(candidate))) return candidate;
  }
  return {};
}

std::string WordSource::randomString() {
  const std::uint32_t length = random_.below(longestRandomString(settings_.level) - 1) + 2;
  std::string text;
  for (std::uint32_t i = 0; i < length; ++i) {
    // Codes 33 to 126 are the printable ASCII characters except the space, so a random string
    // never holds a blank.
    text += static_cast<char>(random_.below(94) + 33);
  }
  return text;
}

// An empty result is a refused candidate.
std::string WordSource::listWord() {
  const WordList& words = stageTakesBuiltInWords_ ? builtInWords_ : state_.words;
  // An empty list gives an empty candidate, which nextWord refuses like any other.
  if (words.empty()) return {};
  const std::string entry = listEntry(words);
  // Half the words get a capital first character, which also changes the character checked against
  // the field.
  std::string word = random_.real() > 0.5 ? withCapitalFirst(entry) : entry;
  // Checked after the draw against currentStage: at stage 1 the limit is 8, so a 9-character word
  // uses up one of the twenty attempts.
  if (characterCount(word) > longestWordOf(state_.currentStage)) return {};
  return word;
}

// A practice game mixes the missed words in and weighs the list's words;
// the built-in words of a stage the list cannot serve are drawn alike.
std::string WordSource::listEntry(const WordList& words) {
  if (practising_ && !stageTakesBuiltInWords_) {
    // A missed word, when draw offers one, comes before the weighed table; with no table the draw
    // falls through to a uniform one.
    if (auto returning = returningWords_.draw(random_)) return *returning;
    if (practiceTable_) return words[practiceTable_->draw(random_)];
  }
  return words[random_.below(static_cast<std::uint32_t>(words.size()))];
}

bool WordSource::firstCharacterTaken(char32_t first) const {
  for (int index = state_.firstLive; index < state_.nextSlot; ++index) {
    if (state_.slot(index).firstCharacter == first) return true;
  }
  return false;
}

}  // namespace corvane
