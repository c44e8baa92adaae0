/*
 * Supplies a game's words. load fills state_.words from the word file, or else from the built-in
 * words, and then filters them. startStage decides per stage whether the built-in words stand in
 * for a list with nothing short enough, and nextWord draws candidates from random strings or the
 * chosen list. load must run before the first stage, and startStage before that stage's words.
 */
#include "engine/WordSource.h"

#include <algorithm>

#include "data/BuiltInWords.h"
#include "engine/GameSettings.h"
#include "engine/GameState.h"
#include "toolkit/Desktop.h"
#include "toolkit/RandomSource.h"

namespace corvane {

namespace {

constexpr int kAttemptsPerWord = 20;

// The longest list word a stage takes.
std::size_t longestWordOf(std::uint16_t stage) { return stage / 3 + 8; }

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
  std::size_t leftOut = 0;
  // Only a word file that was read reports left-out words; the built-in words also go through
  // filterWords.
  if (auto text = readWordFile()) {
    state_.words = std::move(text->lines);
    leftOut = text->leftOut;
    listName_ = "01.txt";
  } else {
    fillBuiltInWords(state_.words);
    listName_ = "built-in words";
  }
  if (leftOut == 1) {
    desktop_.showMessage("1 word of 01.txt was left out: it uses characters the game cannot show.");
  } else if (leftOut > 1) {
    desktop_.showMessage(std::to_string(leftOut) +
                         " words of 01.txt were left out: they use characters the game cannot show.");
  }
  filterWords(state_.words);
  // A list the filter empties counts as invalid, whatever its source.
  if (!state_.words.empty()) return true;
  desktop_.showMessage("File 01.txt invalid!");
  return false;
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
std::optional<WordFileText> WordSource::readWordFile() const {
  try {
    if (auto bytes = readWordFileBytes()) return decodeWordFile(*bytes);
  } catch (const std::exception&) {
    // Treated as a file without read access.
  }
  return std::nullopt;
}

void WordSource::startStage(std::uint16_t stage) {
  const std::size_t longest = longestWordOf(stage);
  // Example: at stage 0 the limit is 8, so a list whose every word has 9 or more characters hands
  // the stage to the built-in words.
  stageTakesBuiltInWords_ = std::none_of(state_.words.begin(), state_.words.end(),
                                         [longest](const std::string& word) { return word.size() <= longest; });
  if (!stageTakesBuiltInWords_) return;
  // Filled once, on the first stage that needs it.
  if (builtInWords_.empty()) fillBuiltInWords(builtInWords_);
  // The notice comes once per WordSource, and never while random strings are chosen, as those do
  // not use the list.
  if (settings_.randomStrings() || toldOfBuiltInWords_) return;
  toldOfBuiltInWords_ = true;
  desktop_.showMessage("No word of 01.txt is short enough for stage " + std::to_string(stage) +
                       ".\rStages that your words do not fit take the game's own words.");
}

std::string WordSource::nextWord() {
  for (int attempt = 0; attempt < kAttemptsPerWord; ++attempt) {
    const std::string candidate = settings_.randomStrings() ? randomString() : listWord();
    // A candidate is refused when a live word already starts with its first character; after
    // kAttemptsPerWord refusals the result is empty.
    if (!candidate.empty() && !firstCharacterTaken(candidate.front())) return candidate;
  }
  return {};
}

std::string WordSource::randomString() {
  const std::uint32_t length = random_.below(longestRandomString(settings_.level) - 1) + 2;
  std::string text;
  for (std::uint32_t i = 0; i < length; ++i) {
    text += static_cast<char>(random_.below(94) + 33);
  }
  return text;
}

// An empty result is a refused candidate.
std::string WordSource::listWord() {
  const WordList& words = stageTakesBuiltInWords_ ? builtInWords_ : state_.words;
  if (words.empty()) return {};
  std::string word = words[random_.below(static_cast<std::uint32_t>(words.size()))];
  // A lowercase ASCII first letter is capitalised when the draw exceeds 0.5; the length check runs
  // after that.
  if (random_.real() > 0.5 && word.front() >= 'a' && word.front() <= 'z') {
    word.front() = static_cast<char>(word.front() - 'a' + 'A');
  }
  if (word.size() > longestWordOf(state_.currentStage)) return {};
  return word;
}

bool WordSource::firstCharacterTaken(char first) const {
  for (int index = state_.firstLive; index < state_.nextSlot; ++index) {
    const std::string& text = state_.slot(index).text;
    if (!text.empty() && text.front() == first) return true;
  }
  return false;
}

}  // namespace corvane
