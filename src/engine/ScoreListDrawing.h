#pragma once

#include "data/ScoreTable.h"
#include "toolkit/Canvas.h"

namespace corvane {

// Draws the high-score table as the score list shows it: a red header row
// and one row per entry, position, name, stage and score each centred on its
// column, the best entry in green. The surface is erased to white first, so
// a shorter row never shows the edges of an older, wider one.
void drawScoreList(const ScoreTable& table, Canvas& canvas);

}  // namespace corvane
