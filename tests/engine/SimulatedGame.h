// A scripted typist that plays whole games through the real engine on a
// virtual clock of 50-ms steps, checking the game's invariants after every
// timer event and every key.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "toolkit/text/Utf8Text.h"

namespace corvane::testing::typists {

struct Skill {
  int keysPerTick;      // how fast the typist types
  int reactionTicks;    // how long a new word is on the field before it is noticed
  double mistypeChance;  // a key that misses
  double ignoreChance;   // a word never typed
};

constexpr Skill kPerfect{8, 1, 0.0, 0.0};
constexpr Skill kSloppy{2, 6, 0.08, 0.15};
constexpr Skill kAsleep{0, 0, 0.0, 1.0};

enum class WordsFrom { List, Amateur, Professional, Meniac, Qel };

struct Scenario {
  std::uint64_t seed;
  WordsFrom source;
  Skill skill;
  std::string name;
};

inline std::ostream& operator<<(std::ostream& out, const Scenario& s) { return out << s.name; }

// Plays one game on a virtual clock of 50-ms steps and checks the game's
// invariants after every timer event and every key.
class SimulatedGame : public GameFixture {
 protected:
  void play(const Scenario& scenario) {
    startUp();
    chooseSource(scenario.source);
    // Every game draws from a seed the generator gives it at New Game.
    random.seed(scenario.seed);
    if (practice) {
      desktop.answer("Typist");
      game.newPracticeGame(practice->focus, practice->returningWords);
    } else {
      newGame("Typist");
    }
    Random typist(scenario.seed * 7919 + 1);
    skill_ = scenario.skill;
    int produceElapsed = 0;
    std::uint32_t lastScore = 0;
    for (step_ = 0; state.playing && step_ < kStepLimit; ++step_) {
      const long step = step_;
      produceElapsed = game.produceTimer.enabled() ? produceElapsed + 50 : 0;
      if (produceElapsed >= game.produceTimer.interval()) {
        produceElapsed = 0;
        game.produceTimer.fire();
        checkInvariants("produce");
      }
      game.dropTimer.fire();
      checkInvariants("drop");
      noticeNewWords(step);
      typeFor(step, typist);
      if (state.playing) {
        ASSERT_GE(state.score, lastScore) << "the score never falls during a game";
        lastScore = state.score;
      }
      canvas.clear();
      if (HasFatalFailure()) return;
    }
    ASSERT_FALSE(state.playing) << "the game must end within " << kStepLimit << " steps";
  }

  // When set, the game played is a practice that starts from it.
  std::optional<PracticeStart> practice;

  std::uint8_t finalStage() const { return dialogs.shownScores.back()[1].stage; }
  // The typist's clock, in milliseconds of the game.
  std::int64_t nowMs() const { return step_ * kTickMs; }
  bool won() const {
    for (const auto& m : desktop.messages) {
      if (m == "You won the game!") return true;
    }
    return false;
  }

 private:
  static constexpr long kStepLimit = 400000;
  static constexpr long kTickMs = 50;

  void chooseSource(WordsFrom source) {
    if (source == WordsFrom::List) return;
    game.menu.randomWords.activate();
    MenuItem* levels[] = {&game.menu.amateur, &game.menu.professional, &game.menu.meniac,
                          &game.menu.qel};
    levels[static_cast<int>(source) - 1]->activate();
  }

  void noticeNewWords(long step) {
    for (int index = state.firstLive; index < state.nextSlot; ++index) {
      if (seenAt_.size() <= static_cast<std::size_t>(index)) seenAt_.resize(index + 1, -1);
      if (stageOf_.size() <= static_cast<std::size_t>(index)) stageOf_.resize(index + 1, 0);
      if (stageOf_[index] != state.currentStage || seenAt_[index] < 0) {
        stageOf_[index] = state.currentStage;
        seenAt_[index] = step;
      }
    }
  }

  // The word to type next: the current target, else the noticed word that
  // would reach the ground first.
  int chooseWord(long step, Random& typist) {
    if (state.target != 0) return state.target;
    int best = 0;
    double bestTime = 1e18;
    for (int index = state.firstLive; index < state.nextSlot; ++index) {
      const DropWord& word = state.slot(index);
      if (!isLive(word.kind) || step - seenAt_[index] < skill_.reactionTicks) continue;
      if (ignored_.count({state.currentStage, index})) continue;
      if (decided_.insert({state.currentStage, index}).second && typist.real() < skill_.ignoreChance) {
        ignored_.insert({state.currentStage, index});
        continue;
      }
      const double ticksLeft = isFaller(word.kind) ? (468 - word.y) / std::max(word.speed, 0.01) : 1e9 - word.y;
      if (ticksLeft < bestTime) {
        bestTime = ticksLeft;
        best = index;
      }
    }
    return best;
  }

  void typeFor(long step, Random& typist) {
    for (int key = 0; key < skill_.keysPerTick && state.playing; ++key) {
      const int index = chooseWord(step, typist);
      if (index == 0) return;
      const std::string& text = state.slot(index).text;
      const std::size_t typed = state.target == index ? state.typedCount : 0;
      char32_t next = characterAt(text, typed);
      if (typist.real() < skill_.mistypeChance) next = next == U'~' ? U'!' : next + 1;
      game.keyTyped(next, step * kTickMs + key * kTickMs / skill_.keysPerTick);
      checkInvariants("key");
      if (HasFatalFailure()) return;
    }
  }

  void checkInvariants(const char* after) {
    if (!state.playing || !game.dropTimer.enabled()) return;
    SCOPED_TRACE(std::string("after ") + after + " in stage " + std::to_string(state.currentStage));
    ASSERT_GE(state.firstLive, 1);
    ASSERT_LE(state.firstLive, state.nextSlot);
    ASSERT_LE(state.nextSlot, state.stageTotal + 1);
    ASSERT_LE(state.nextSlot, GameState::kStageSlots + 1);
    ASSERT_LE(state.firstLive, state.stageTotal) << "a finished stage must have been closed";
    // The whole slot table once per stage; near the ends of the range
    // after every event, where a fault would show first.
    const bool newStage = state.currentStage != checkedStage_;
    checkedStage_ = state.currentStage;
    const int below = newStage ? 1 : std::max(1, state.firstLive - kNearby);
    const int above = newStage ? GameState::kStageSlots + 1
                               : std::min(GameState::kStageSlots + 1, state.nextSlot + kNearby);
    for (int index = below; index < state.firstLive; ++index) ASSERT_EQ(state.slot(index).kind, kGone);
    std::set<char> firsts;
    for (int index = state.firstLive; index < state.nextSlot; ++index) {
      const DropWord& word = state.slot(index);
      ASSERT_TRUE(word.kind == kGone || isLive(word.kind)) << "slot " << index;
      ASSERT_TRUE(firsts.insert(word.text.front()).second) << "shared first character in slot " << index;
    }
    for (int index = state.nextSlot; index <= above; ++index) {
      ASSERT_EQ(state.slot(index).kind, kEmptySlot) << "slot " << index;
    }
    ASSERT_EQ(game.status.wordsLeftLabel.text(), "Left: " + std::to_string(state.stageTotal - state.nextSlot + 1));
    if (state.target == 0) {
      ASSERT_EQ(state.typedCount, 0);
      ASSERT_EQ(state.targetPriority, 0);
    } else {
      ASSERT_GE(state.target, state.firstLive);
      ASSERT_LT(state.target, state.nextSlot);
      const DropWord& target = state.slot(state.target);
      ASSERT_TRUE(isLive(target.kind));
      ASSERT_GE(state.typedCount, 1);
      ASSERT_LT(state.typedCount, target.text.size());
      ASSERT_GT(state.targetPriority, 0);
    }
  }

  static constexpr int kNearby = 32;
  Skill skill_{};
  long step_ = 0;
  std::uint16_t checkedStage_ = 0;
  std::vector<long> seenAt_;
  std::vector<std::uint16_t> stageOf_;
  std::set<std::pair<int, int>> decided_;
  std::set<std::pair<int, int>> ignored_;
};

}  // namespace corvane::testing::typists
