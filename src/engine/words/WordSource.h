#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/WordFileText.h"
#include "data/WordList.h"
#include "data/WordListChoice.h"
#include "practice/PracticeFocus.h"
#include "practice/PracticeStart.h"
#include "practice/PracticeTable.h"
#include "practice/ReturningWords.h"

namespace corvane {

class Desktop;
class RandomSource;
struct GameSettings;
struct GameState;

// The texts of new words: list words, from the chosen list (01.txt unless
// the player chose another) or, where it cannot be read or a stage fits none
// of its words, the built-in words; or random strings at the chosen level.
// Never a text whose first character a word on the field already has. It
// reads the list into the game's word list, tells the player what it left
// out, and reads the slots and the settings.
class WordSource {
 public:
  WordSource(GameState& state, const GameSettings& settings, Desktop& desktop, RandomSource& random);

  // The list the next load reads.
  void choose(WordListChoice choice) { choice_ = std::move(choice); }
  const WordListChoice& choice() const { return choice_; }
  // Fills the game's word list from the chosen list, or with the built-in
  // words when it cannot be read. False when 01.txt has no usable word; a
  // chosen list without one gives the built-in words instead, and says so.
  bool load();
  // The characters a player's practice trains, and the words they missed
  // lately, asked for when a practice game starts, once the player has
  // given their name.
  using FocusOf = std::function<PracticeFocus(const std::string& player)>;
  using MissedWordsOf = std::function<std::vector<std::string>(const std::string& player)>;
  // The next games are practice games: list words are drawn to train the
  // focus's characters and, when missedWordsOf is given, the player's
  // missed words come back until typed right twice.
  void playPractice(FocusOf focusOf, MissedWordsOf missedWordsOf = nullptr);
  // The next games draw every list word alike.
  void playNormally();
  bool practising() const { return practising_; }
  // What the practice game being started trains and brings back, once
  // startGame has built its words' weights; nothing for a normal game.
  std::optional<PracticeStart> practiceStart() const;
  // The characters the running practice trains, the weakest first; empty
  // when the game is no practice or its list trains nothing.
  std::u32string trainedCharacters() const;
  // "Today: q, ö, z and 12 missed words": what the practice starting
  // trains, for its first stage; empty for a normal game.
  std::string trainedCharactersNote() const;
  // "Practice: q, ö, z    Missed words left: 5": what the running
  // practice trains, for the status line ("Practice" alone when its list
  // trains no character); empty for a normal game.
  std::string practiceStatus() const;
  // Each game tells the player again when a stage takes the built-in words,
  // and a practice game whether its list can train anything.
  void startGame();
  // A word typed right, for the missed words of a practice.
  void wordTyped(std::string_view word) { returningWords_.typedRight(word); }
  // A stage that no word of the list fits takes the built-in words, which
  // fit every stage, rather than stand empty.
  void startStage(std::uint16_t stage);
  // The next word's text; empty when twenty candidates were all refused.
  std::string nextWord();
  // Where the words come from, for the history: the list's name or random
  // strings, and the level of random strings (empty for list words).
  std::string sourceName() const;
  std::string levelName() const;

  // Reads the bytes of a word file; a test may put a failing reader here.
  std::function<std::optional<std::string>(const std::filesystem::path&)> readBytes = readWordFileBytes;

 private:
  bool loadClassicList();
  void loadChosenList();
  std::string listName() const;
  void useBuiltInWords();
  void tellLeftOut(std::size_t leftOut, const std::string& fileName);
  std::optional<WordFileText> readWordFile(const std::filesystem::path& path) const;
  std::string randomString();
  std::string listWord();
  std::string listEntry(const WordList& words);
  void preparePracticeTable(PracticeFocus focus);
  bool firstCharacterTaken(char32_t first) const;

  GameState& state_;
  const GameSettings& settings_;
  Desktop& desktop_;
  RandomSource& random_;
  WordListChoice choice_;
  // The built-in words, for a stage that the word list cannot serve.
  WordList builtInWords_;
  bool stageTakesBuiltInWords_ = false;
  bool toldOfBuiltInWords_ = false;
  std::string listName_;
  bool practising_ = false;
  FocusOf practiceFocusOf_;
  MissedWordsOf missedWordsOf_;
  PracticeFocus practiceFocus_;
  ReturningWords returningWords_;
  // Built for the loaded list and the focus at the first practice game
  // after either changed; empty for a list that trains nothing.
  std::optional<PracticeTable> practiceTable_;
  bool practiceTableBuilt_ = false;
};

}  // namespace corvane
