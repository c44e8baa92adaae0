/*
 * Answers the game's dialogs from queues a test filled and logs every request in order, so a test
 * can both steer the dialogs and check what the game asked.
 */
#include "toolkit/headless/ScriptedDesktop.h"

namespace corvane {

void ScriptedDesktop::showMessage(const std::string& text) {
  messages.push_back(text);
  // The hook runs after recording, so it already finds this text at the end of messages.
  if (duringMessage) duringMessage(text);
}

void ScriptedDesktop::showError(const std::string& text) { errors.push_back(text); }

QuitAnswer ScriptedDesktop::askQuitWithoutSaving(const std::string& question) {
  questions.push_back(question);
  if (quitAnswers.empty()) return QuitAnswer::QuitWithoutSaving;
  const QuitAnswer answer = quitAnswers.front();
  quitAnswers.pop_front();
  return answer;
}

bool ScriptedDesktop::askText(const std::string& title, const std::string& prompt, std::string& value) {
  prompts.push_back(title);
  prompts.push_back(prompt);
  offered.push_back(value);
  if (replies.empty()) return false;
  auto reply = std::move(replies.front());
  replies.pop_front();
  // A queued empty optional is a deliberate Cancel and leaves value as it was offered.
  if (!reply) return false;
  value = *reply;
  return true;
}

bool ScriptedDesktop::open(const std::string& target) {
  opened.push_back(target);
  return openSucceeds;
}

}  // namespace corvane
