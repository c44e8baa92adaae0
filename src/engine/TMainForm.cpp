/*
 * Wires the form at construction: the menu items with a command and both timers get a handler. All
 * of them except the level items run inside guarded, where a std::exception becomes an error box
 * instead of propagating.
 */
#include "engine/TMainForm.h"

#include <exception>

namespace corvane {

TMainForm::TMainForm(Canvas& field, Desktop& desktop, GameDialogs& dialogs, RandomSource& random)
    : imMain(field), desktop_(desktop), dialogs_(dialogs), random_(random) {
  wireMenu();
  wireTimers();
}

void TMainForm::guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    desktop_.showError(error.what());
  }
}

void TMainForm::wireMenu() {
  // Binds a member function pointer to an item, wrapped in guarded.
  const auto handle = [this](MenuItem& item, void (TMainForm::*handler)()) {
    item.setHandler([this, handler] { guarded([this, handler] { (this->*handler)(); }); });
  };
  handle(menu.NewGame1, &TMainForm::NewGame1Click);
  handle(menu.ScoreList1, &TMainForm::ScoreList1Click);
  handle(menu.Quit1, &TMainForm::Quit1Click);
  handle(menu.Pause1, &TMainForm::Pause1Click);
  handle(menu.Exit1, &TMainForm::Exit1Click);
  handle(menu.SelectStage1, &TMainForm::SelectStage1Click);
  handle(menu.Auto1, &TMainForm::Auto1Click);
  handle(menu.Random1, &TMainForm::Random1Click);
  for (MenuItem* level : {&menu.Amateur, &menu.Professional, &menu.Meniac, &menu.Qel}) {
    // Level items only move the check mark, with no guard.
    level->setHandler([this, level] { checkLevel(*level); });
  }
  handle(menu.KVHelp1, &TMainForm::KVHelp1Click);
  handle(menu.About1, &TMainForm::About1Click);
  handle(menu.Statistics1, &TMainForm::Statistics1Click);
}

void TMainForm::wireTimers() {
  tmProduce.setHandler([this] { guarded([this] { tmProduceTimer(); }); });
  tmDrop.setHandler([this] { guarded([this] { tmDropTimer(); }); });
}

// The int from startStage is narrowed to the 16-bit CurrentStage.
void TMainForm::SelectStageOk() { state.CurrentStage = static_cast<std::uint16_t>(stageSelection.startStage()); }

}  // namespace corvane
