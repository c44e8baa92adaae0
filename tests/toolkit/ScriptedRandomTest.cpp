// A scripted random source gives exactly the queued draws in order, and
// reports every draw the game asked for that the script did not hold: one
// not queued, one of the other sort, one from another range, and one queued
// but never taken.
#include "toolkit/headless/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ScriptedRandom, GivesTheQueuedDrawsInOrder) {
  ScriptedRandom script;
  script.queueBelow(19, 18).queueReal(0.7).queueBelow(1, 0);
  EXPECT_EQ(script.below(19), 18u);
  EXPECT_FALSE(script.usedUp());
  EXPECT_EQ(script.real(), 0.7);
  EXPECT_EQ(script.below(1), 0u);
  EXPECT_TRUE(script.usedUp());
  EXPECT_EQ(script.report(), "");
}

TEST(ScriptedRandom, ReportsEveryDrawTheScriptDidNotHold) {
  struct Case {
    const char* what;
    void (*queue)(ScriptedRandom&);
    void (*ask)(ScriptedRandom&);
    std::string report;
  };
  const Case cases[] = {
      {"nothing queued", [](ScriptedRandom&) {}, [](ScriptedRandom& s) { s.real(); },
       "draw 1: the game asked real(), nothing queued\n"},
      {"other sort", [](ScriptedRandom& s) { s.queueReal(0.5); }, [](ScriptedRandom& s) { s.below(19); },
       "draw 1: the game asked below(19), real() = 0.5 queued\n"},
      {"other range", [](ScriptedRandom& s) { s.queueReal(0.5).queueBelow(18, 3); },
       [](ScriptedRandom& s) {
         s.real();
         s.below(19);
       },
       "draw 2: the game asked below(19), below(18) = 3 queued\n"},
      {"never taken", [](ScriptedRandom& s) { s.queueBelow(99, 5); }, [](ScriptedRandom&) {},
       "never taken: below(99) = 5\n"},
      {"out of range", [](ScriptedRandom& s) { s.queueBelow(30, 30); }, [](ScriptedRandom& s) { s.below(30); },
       "queued below(30) = 30, which below(n) never gives\n"},
  };
  for (const auto& c : cases) {
    ScriptedRandom script;
    c.queue(script);
    c.ask(script);
    EXPECT_EQ(script.report(), c.report) << c.what;
  }
}

}  // namespace
}  // namespace corvane
