// Whole games played through the real engine by a scripted typist keep the
// game state consistent after every tick and key: a perfect typist clears
// all fifty built-in stages, one who never types loses to the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "SimulatedGame.h"

namespace corvane::testing {
namespace {

using namespace typists;

class PerfectTypist : public SimulatedGame, public ::testing::WithParamInterface<Scenario> {};

TEST_P(PerfectTypist, ClearsEveryStage) {
  play(GetParam());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(won());
  EXPECT_EQ(finalStage(), 51);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PerfectTypist,
    ::testing::Values(Scenario{1, WordsFrom::List, kPerfect, "ListSeed1"},
                      Scenario{2, WordsFrom::List, kPerfect, "ListSeed2"},
                      Scenario{3, WordsFrom::Amateur, kPerfect, "Amateur"},
                      Scenario{4, WordsFrom::Professional, kPerfect, "Professional"},
                      Scenario{5, WordsFrom::Meniac, kPerfect, "Meniac"},
                      Scenario{6, WordsFrom::Qel, kPerfect, "Qel"}),
    [](const auto& info) { return info.param.name; });

class HumanTypist : public SimulatedGame, public ::testing::WithParamInterface<Scenario> {};

TEST_P(HumanTypist, KeepsTheGameConsistentUntilItEnds) {
  play(GetParam());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_GE(finalStage(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, HumanTypist,
    ::testing::Values(Scenario{11, WordsFrom::List, kSloppy, "SloppyList"},
                      Scenario{12, WordsFrom::Meniac, kSloppy, "SloppyMeniac"},
                      Scenario{13, WordsFrom::Amateur, kSloppy, "SloppyAmateur"}),
    [](const auto& info) { return info.param.name; });

class SleepingTypist : public SimulatedGame {};

TEST_F(SleepingTypist, LosesToTheGround) {
  play({21, WordsFrom::List, kAsleep, "Asleep"});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(won());
  EXPECT_LT(finalStage(), 51);
  EXPECT_TRUE(groundDestroyed(state.ground));
  EXPECT_NE(std::find(sounds.played.begin(), sounds.played.end(), SoundEffect::CellLost), sounds.played.end());
}

}  // namespace
}  // namespace corvane::testing
