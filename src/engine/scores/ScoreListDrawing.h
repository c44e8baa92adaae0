#pragma once

#include "data/ScoreTable.h"
#include "toolkit/Canvas.h"

namespace corvane {

// The score list's colours on its white surface: red headers, the best
// entry in blue, the others in black. Blue, not green, beside the red: a
// player who cannot tell red from green still tells the best entry from the
// headers.
inline constexpr Color kScoreSurfaceColor = rgb(255, 255, 255);
inline constexpr Color kScoreHeaderColor = rgb(255, 0, 0);
inline constexpr Color kBestScoreColor = rgb(0, 70, 200);
inline constexpr Color kScoreRowColor = rgb(0, 0, 0);

// The marks on each side of the player's own entry.
inline constexpr const char* kOwnEntryMarkLeft = "\u00BB";  // »
inline constexpr const char* kOwnEntryMarkRight = "\u00AB";  // «

// Draws the high-score table as the score list shows it: a red header row
// and one row per entry, position, name, stage and score each centred on its
// column, the best entry in blue. The entry at rank markedEntry (0 for none)
// is the player's own: bold, with a mark on each side. The surface is erased
// to white first, so a shorter row never shows the edges of an older, wider
// one.
void drawScoreList(const ScoreTable& table, Canvas& canvas, int markedEntry);

}  // namespace corvane
