// The list of replays shows each game's player, date, stage, score, length
// and whether it was a practice, in the order given, and gives back the
// file of the row chosen.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "dialogs/ReplayListDialog.h"

namespace corvane {
namespace {

QStringList rowTexts(const QTreeWidgetItem& row) {
  QStringList texts;
  for (int column = 0; column < row.columnCount(); ++column) texts << row.text(column);
  return texts;
}

TEST(ReplayListDialog, MarksThePracticesAmongTheGames) {
  const std::vector<ReplaySummary> replays = {
      {"/r/ann.corvane-replay", "Ann", 1'700'000'000, 3, 2916, 125'000, 1, false},
      {"/r/zoe.corvane-replay", "Zoe", 1'700'000'060, 1, 480, 9'000, 1, true},
  };
  ReplayListDialog dialog(replays, nullptr);
  const auto* list = dialog.findChild<QTreeWidget*>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(rowTexts(*list->headerItem()).last(), QStringLiteral("Kind"));
  const QStringList ann = rowTexts(*list->topLevelItem(0));
  EXPECT_EQ(ann.mid(2), (QStringList{"3", "2916", "2:05", "game"}));
  const QStringList zoe = rowTexts(*list->topLevelItem(1));
  EXPECT_EQ(zoe.mid(2), (QStringList{"1", "480", "0:09", "practice"}));
  EXPECT_EQ(dialog.chosenFile(), QStringLiteral("/r/ann.corvane-replay")) << "the first row is chosen at first";
}

}  // namespace
}  // namespace corvane
