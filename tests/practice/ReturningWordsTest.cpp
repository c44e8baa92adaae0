// Missed words come back among the list words until typed right twice.
#include <gtest/gtest.h>

#include "practice/ReturningWords.h"
#include "toolkit/headless/ScriptedRandom.h"

namespace corvane {
namespace {

using Words = std::vector<std::string>;

TEST(ReturningWords, AMissedWordRetiresAfterTwoRightTypings) {
  ReturningWords returning({"quartz", "zebra", "quartz", ""});
  EXPECT_EQ(returning.words(), (Words{"quartz", "zebra"})) << "each word once, no empty one";

  returning.typedRight("quartz");
  EXPECT_EQ(returning.words(), (Words{"quartz", "zebra"})) << "once is not enough";
  returning.typedRight("apple");
  returning.typedRight("zebr");
  EXPECT_EQ(returning.words(), (Words{"quartz", "zebra"})) << "other words change nothing";
  returning.typedRight("Quartz");
  EXPECT_EQ(returning.words(), (Words{"zebra"})) << "shown with a capital, it is the same word";
  returning.typedRight("zebra");
  returning.typedRight("zebra");
  EXPECT_TRUE(returning.empty());
}

// About one draw in three is a returning word: a real below 1/3 brings one,
// chosen by a whole number; any other real leaves the list word.
TEST(ReturningWords, AReturningWordComesAboutOneDrawInThree) {
  ReturningWords returning({"quartz", "zebra"});
  struct Case {
    double real;
    std::optional<std::uint32_t> pick;
    std::optional<std::string> word;
  };
  const Case cases[] = {
      {0.0, 0, "quartz"}, {0.33, 1, "zebra"}, {1.0 / 3.0, std::nullopt, std::nullopt}, {0.9, std::nullopt, std::nullopt}};
  for (const Case& c : cases) {
    ScriptedRandom random;
    random.queueReal(c.real);
    if (c.pick) random.queueBelow(2, *c.pick);
    EXPECT_EQ(returning.draw(random), c.word) << "real " << c.real;
    EXPECT_EQ(random.report(), "") << "real " << c.real;
  }
}

TEST(ReturningWords, NoMissedWordDrawsNothing) {
  ReturningWords returning;
  ScriptedRandom random;
  EXPECT_EQ(returning.draw(random), std::nullopt);
  EXPECT_EQ(random.report(), "") << "and takes no random number";
}

}  // namespace
}  // namespace corvane
