/*
 * Each setter rebuilds its label's whole text from a fixed prefix and the new value: setStage(5)
 * shows "Stage: 5".
 */
#include "engine/scores/StatusLabels.h"

namespace corvane {

void StatusLabels::setScore(std::uint32_t score) { scoreLabel.setText("Score: " + std::to_string(score)); }

void StatusLabels::setStage(std::uint16_t stage) { stageLabel.setText("Stage: " + std::to_string(stage)); }

void StatusLabels::setPlayerName(const std::string& name) { playerNameLabel.setText("Player Name: " + name); }

void StatusLabels::setWordsLeft(int count) { wordsLeftLabel.setText("Left: " + std::to_string(count)); }

}  // namespace corvane
