#pragma once

#include <optional>
#include <string>

#include "data/StageTable.h"

namespace corvane {

// The stage table as Stage.dat holds it, to keep with a replay; nothing when
// it is the built-in table, which every build makes alike.
std::optional<std::string> stageFileBytes(const StageTable& stages);

}  // namespace corvane
