/*
 * Keeps the chosen stage, ignoring choices outside 1 to kChoices.
 */
#include "engine/menus/StageSelection.h"

namespace corvane {

void StageSelection::select(int choice) {
  if (choice >= 1 && choice <= kChoices) selected_ = choice;
}

}  // namespace corvane
