#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::testing {

// One entry of the main menu as the window first shows it.
struct MenuRow {
  int depth;  // 1 for the menus on the bar
  std::string text;  // "&" before the access letter, "-" a separator
  std::uint16_t shortcut;  // the stored shortcut code, 0 for none
  std::uint16_t alternate;
  std::vector<std::string> keys;  // the keys a player presses, as the desktop names them
  bool enabled;
  bool checked;
};

// The whole main menu at start-up, top to bottom: Auto, Professional, Kind
// marks, Status line and Sound checked, Close game, Pause and the Level menu
// disabled, the window at zoom 1.
inline const std::vector<MenuRow> kMainMenuAtStart = {
    {1, "&Game", 0, 0, {}, true, false},
    {2, "&New Game", 113, 0, {"F2"}, true, false},
    {2, "Pr&actice", 8305, 0, {"Shift+F2"}, true, false},
    {2, "Practice &missed words", 16497, 0, {"Ctrl+F2"}, true, false},
    {2, "Score &List", 16460, 0, {"Ctrl+L"}, true, false},
    {2, "&Close game", 16451, 0, {"Ctrl+C"}, false, false},
    {2, "&Pause", 19, 115, {"Pause", "F4"}, false, false},
    {2, "S&tatistics", 0, 0, {}, true, false},
    {2, "P&rogress", 0, 0, {}, true, false},
    {2, "R&eplays...", 0, 0, {}, true, false},
    {2, "-", 0, 0, {}, true, false},
    {2, "E&xit", 0, 0, {}, true, false},
    {1, "&Settings", 0, 0, {}, true, false},
    {2, "&Select Stage", 114, 0, {"F3"}, true, false},
    {2, "-", 0, 0, {}, true, false},
    {2, "&Words", 0, 0, {}, true, false},
    {3, "&Auto", 0, 0, {}, true, true},
    {3, "&Random", 0, 0, {}, true, false},
    {3, "-", 0, 0, {}, true, false},
    {3, "Word &list\u2026", 0, 0, {}, true, false},
    {2, "&Level", 0, 0, {}, false, false},
    {3, "&Amateur", 0, 0, {}, true, false},
    {3, "&Professional", 0, 0, {}, true, true},
    {3, "&Meniac", 0, 0, {}, true, false},
    {3, "&Qel", 0, 0, {}, true, false},
    {1, "&View", 0, 0, {}, true, false},
    {2, "Fit to &Window", 16432, 0, {"Ctrl+0"}, true, false},
    {2, "Zoom &1x", 16433, 0, {"Ctrl+1"}, true, true},
    {2, "Zoom &2x", 16434, 0, {"Ctrl+2"}, true, false},
    {2, "Zoom &3x", 16435, 0, {"Ctrl+3"}, true, false},
    {2, "-", 0, 0, {}, true, false},
    {2, "&Classic Pixels", 0, 0, {}, true, false},
    {2, "&Kind marks", 0, 0, {}, true, true},
    {2, "Status &line", 0, 0, {}, true, true},
    {2, "&Pace against best", 0, 0, {}, true, false},
    {2, "&Full Screen", 122, 0, {"F11"}, true, false},
    {2, "-", 0, 0, {}, true, false},
    {2, "&Sound", 16461, 0, {"Ctrl+M"}, true, true},
    {1, "&Help", 0, 0, {}, true, false},
    {2, "&Help", 112, 0, {"F1"}, true, false},
    {2, "How to &play", 8304, 0, {"Shift+F1"}, true, false},
    {2, "&About", 0, 0, {}, true, false},
};

}  // namespace corvane::testing
