// Whole games played through the real engine by a scripted typist keep the
// game state consistent after every tick and key: a perfect typist clears
// all fifty built-in stages, one who never types loses to the ground.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "GameFixture.h"

namespace corvane::testing {
namespace {

struct Skill {
  int keysPerTick;      // how fast the typist types
  int reactionTicks;    // how long a new word is on the field before it is noticed
  double mistypeChance;  // a key that misses
  double ignoreChance;   // a word never typed
};

constexpr Skill kPerfect{8, 1, 0.0, 0.0};
constexpr Skill kSloppy{2, 6, 0.08, 0.15};
constexpr Skill kAsleep{0, 0, 0.0, 1.0};

enum class Source { List, Amateur, Professional, Meniac, Qel };

struct Scenario {
  std::uint64_t seed;
  Source source;
  Skill skill;
  std::string name;
};

std::ostream& operator<<(std::ostream& out, const Scenario& s) { return out << s.name; }

// Plays one game on a virtual clock of 50-ms steps and checks the game's
// invariants after every timer event and every key.
class SimulatedGame : public GameFixture {
 protected:
  void play(const Scenario& scenario) {
    create();
    chooseSource(scenario.source);
    newGame("Typist");
    Random typist(scenario.seed * 7919 + 1);
    random.seed(scenario.seed);
    skill_ = scenario.skill;
    int produceElapsed = 0;
    std::uint32_t lastScore = 0;
    for (long step = 0; state.Playing && step < kStepLimit; ++step) {
      produceElapsed = game.tmProduce.enabled() ? produceElapsed + 50 : 0;
      if (produceElapsed >= game.tmProduce.interval()) {
        produceElapsed = 0;
        game.tmProduce.fire();
        checkInvariants("produce");
      }
      game.tmDrop.fire();
      checkInvariants("drop");
      noticeNewWords(step);
      typeFor(step, typist);
      if (state.Playing) {
        ASSERT_GE(state.Score, lastScore) << "the score never falls during a game";
        lastScore = state.Score;
      }
      canvas.clear();
      if (HasFatalFailure()) return;
    }
    ASSERT_FALSE(state.Playing) << "the game must end within " << kStepLimit << " steps";
  }

  std::uint8_t finalStage() const { return dialogs.shownScores.back()[1].Stage; }
  bool won() const {
    for (const auto& m : desktop.messages) {
      if (m == "You won the game!") return true;
    }
    return false;
  }

 private:
  static constexpr long kStepLimit = 400000;

  void chooseSource(Source source) {
    if (source == Source::List) return;
    game.menu.Random1.activate();
    MenuItem* levels[] = {&game.menu.Amateur, &game.menu.Professional, &game.menu.Meniac,
                          &game.menu.Qel};
    levels[static_cast<int>(source) - 1]->activate();
  }

  void noticeNewWords(long step) {
    for (int index = state.FirstLive; index < state.NextSlot; ++index) {
      if (seenAt_.size() <= static_cast<std::size_t>(index)) seenAt_.resize(index + 1, -1);
      if (stageOf_.size() <= static_cast<std::size_t>(index)) stageOf_.resize(index + 1, 0);
      if (stageOf_[index] != state.CurrentStage || seenAt_[index] < 0) {
        stageOf_[index] = state.CurrentStage;
        seenAt_[index] = step;
      }
    }
  }

  // The word to type next: the current target, else the noticed word that
  // would reach the ground first.
  int chooseWord(long step, Random& typist) {
    if (state.Target != 0) return state.Target;
    int best = 0;
    double bestTime = 1e18;
    for (int index = state.FirstLive; index < state.NextSlot; ++index) {
      const TDropWord& word = state.slot(index);
      if (!isLive(word.Kind) || step - seenAt_[index] < skill_.reactionTicks) continue;
      if (ignored_.count({state.CurrentStage, index})) continue;
      if (decided_.insert({state.CurrentStage, index}).second && typist.real() < skill_.ignoreChance) {
        ignored_.insert({state.CurrentStage, index});
        continue;
      }
      const double ticksLeft = isFaller(word.Kind) ? (468 - word.Y) / std::max(word.Speed, 0.01) : 1e9 - word.Y;
      if (ticksLeft < bestTime) {
        bestTime = ticksLeft;
        best = index;
      }
    }
    return best;
  }

  void typeFor(long step, Random& typist) {
    for (int key = 0; key < skill_.keysPerTick && state.Playing; ++key) {
      const int index = chooseWord(step, typist);
      if (index == 0) return;
      const std::string& text = state.slot(index).Text;
      const std::size_t typed = state.Target == index ? state.TypedCount : 0;
      char next = text[typed];
      if (typist.real() < skill_.mistypeChance) next = static_cast<char>(next == '~' ? '!' : next + 1);
      game.FormKeyPress(next);
      checkInvariants("key");
      if (HasFatalFailure()) return;
    }
  }

  void checkInvariants(const char* after) {
    if (!state.Playing || !game.tmDrop.enabled()) return;
    SCOPED_TRACE(std::string("after ") + after + " in stage " + std::to_string(state.CurrentStage));
    ASSERT_GE(state.FirstLive, 1);
    ASSERT_LE(state.FirstLive, state.NextSlot);
    ASSERT_LE(state.NextSlot, state.StageTotal + 1);
    ASSERT_LE(state.NextSlot, GameState::kStageSlots + 1);
    ASSERT_LE(state.FirstLive, state.StageTotal) << "a finished stage must have been closed";
    // The whole slot table once per stage; near the ends of the range
    // after every event, where a fault would show first.
    const bool newStage = state.CurrentStage != checkedStage_;
    checkedStage_ = state.CurrentStage;
    const int below = newStage ? 1 : std::max(1, state.FirstLive - kNearby);
    const int above = newStage ? GameState::kStageSlots + 1
                               : std::min(GameState::kStageSlots + 1, state.NextSlot + kNearby);
    for (int index = below; index < state.FirstLive; ++index) ASSERT_EQ(state.slot(index).Kind, kGone);
    std::set<char> firsts;
    for (int index = state.FirstLive; index < state.NextSlot; ++index) {
      const TDropWord& word = state.slot(index);
      ASSERT_TRUE(word.Kind == kGone || isLive(word.Kind)) << "slot " << index;
      ASSERT_TRUE(firsts.insert(word.Text.front()).second) << "shared first character in slot " << index;
    }
    for (int index = state.NextSlot; index <= above; ++index) {
      ASSERT_EQ(state.slot(index).Kind, kEmptySlot) << "slot " << index;
    }
    ASSERT_EQ(game.lbLeftWords.caption(), "Left: " + std::to_string(state.StageTotal - state.NextSlot + 1));
    if (state.Target == 0) {
      ASSERT_EQ(state.TypedCount, 0);
      ASSERT_EQ(state.TargetPriority, 0);
    } else {
      ASSERT_GE(state.Target, state.FirstLive);
      ASSERT_LT(state.Target, state.NextSlot);
      const TDropWord& target = state.slot(state.Target);
      ASSERT_TRUE(isLive(target.Kind));
      ASSERT_GE(state.TypedCount, 1);
      ASSERT_LT(state.TypedCount, target.Text.size());
      ASSERT_GT(state.TargetPriority, 0);
    }
  }

  static constexpr int kNearby = 32;
  Skill skill_{};
  std::uint16_t checkedStage_ = 0;
  std::vector<long> seenAt_;
  std::vector<std::uint16_t> stageOf_;
  std::set<std::pair<int, int>> decided_;
  std::set<std::pair<int, int>> ignored_;
};

class PerfectTypist : public SimulatedGame, public ::testing::WithParamInterface<Scenario> {};

TEST_P(PerfectTypist, ClearsEveryStage) {
  play(GetParam());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(won());
  EXPECT_EQ(finalStage(), 51);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PerfectTypist,
    ::testing::Values(Scenario{1, Source::List, kPerfect, "ListSeed1"},
                      Scenario{2, Source::List, kPerfect, "ListSeed2"},
                      Scenario{3, Source::Amateur, kPerfect, "Amateur"},
                      Scenario{4, Source::Professional, kPerfect, "Professional"},
                      Scenario{5, Source::Meniac, kPerfect, "Meniac"},
                      Scenario{6, Source::Qel, kPerfect, "Qel"}),
    [](const auto& info) { return info.param.name; });

class HumanTypist : public SimulatedGame, public ::testing::WithParamInterface<Scenario> {};

TEST_P(HumanTypist, KeepsTheGameConsistentUntilItEnds) {
  play(GetParam());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_GE(finalStage(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, HumanTypist,
    ::testing::Values(Scenario{11, Source::List, kSloppy, "SloppyList"},
                      Scenario{12, Source::Meniac, kSloppy, "SloppyMeniac"},
                      Scenario{13, Source::Amateur, kSloppy, "SloppyAmateur"}),
    [](const auto& info) { return info.param.name; });

class SleepingTypist : public SimulatedGame {};

TEST_F(SleepingTypist, LosesToTheGround) {
  play({21, Source::List, kAsleep, "Asleep"});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(won());
  EXPECT_LT(finalStage(), 51);
  EXPECT_TRUE(GroundDestroyed(state.Ground));
  EXPECT_GT(desktop.beeps, 0);
}

}  // namespace
}  // namespace corvane::testing
