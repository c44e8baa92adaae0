#pragma once

#include <QString>

namespace corvane {

// The player's own folder for "score.dat", "01.txt" and "Stage.dat": the
// desktop's per-user data location for this application, such as
// ~/.local/share/corvane.
QString dataFolderPath();

// Makes the data folder the current directory, creating it when missing.
// On failure the current directory stays as it was and the answer says why;
// on success the answer is empty.
QString enterDataFolder();

}  // namespace corvane
