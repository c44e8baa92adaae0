/*
 * Plays a recorded game again with a canvas and speakers that do nothing, then compares where it
 * ends with the recorded final stage and score. The result is a check whose report reads like
 * "Recorded: Stage 3, score 1200; played again: Stage 2, score 900: does not match".
 */
#include "replay/ReplayCheck.h"

#include "replay/NoCanvas.h"
#include "replay/NoSounds.h"

namespace corvane {

namespace {

std::string stageAndScore(std::uint16_t stage, std::uint32_t score) {
  return "Stage " + std::to_string(stage) + ", score " + std::to_string(score);
}

std::string reportOf(const Replay& replay, const ReplayOutcome& played, bool matches) {
  const std::string recorded = stageAndScore(replay.finalStage, replay.finalScore);
  if (matches) return recorded + ": matches";
  const std::string again =
      played.ended ? stageAndScore(played.stage, played.score) : "the game does not end with the recorded events";
  return "Recorded: " + recorded + "; played again: " + again + ": does not match";
}

}  // namespace

ReplayCheck checkReplay(const Replay& replay) {
  NoCanvas field;
  NoSounds sounds;
  ReplayPlayer player(replay, field, sounds);
  player.playToEnd();
  ReplayCheck check;
  check.played = player.outcome();
  // A game must actually end: if the events run out while it is still running, it never matches,
  // even when stage and score agree.
  check.matches = check.played.ended && check.played.stage == replay.finalStage &&
                  check.played.score == replay.finalScore;
  check.report = reportOf(replay, check.played, check.matches);
  return check;
}

}  // namespace corvane
