/*
 * Implements the test Ui. Messages and every question text are recorded. Yes/no, OK/cancel and
 * yes/no/cancel questions all take the front of one answer queue. Input boxes, file choosers and
 * the folder chooser all take the front of a second queue. Captions, preselected buttons, initial
 * texts, folders and filters are ignored.
 */
#include "app/scripted_ui.h"

namespace swiss {

void ScriptedUi::Expect(std::string text, int answer) {
  answers_.push_back({std::move(text), answer});
}

void ScriptedUi::ExpectInput(std::optional<std::string> answer) {
  inputs_.push_back(std::move(answer));
}

void ScriptedUi::Message(const std::string& text, const std::string&) {
  messages_.push_back(text);
}

int ScriptedUi::Answer(const std::string& text) {
  // Recorded before the check, so questions() also shows a question that threw.
  questions_.push_back(text);
  if (answers_.empty()) throw UnexpectedQuestion("unexpected question: " + text);
  Expected e = answers_.front();
  if (!e.text.empty() && e.text != text) {
    throw UnexpectedQuestion("expected question \"" + e.text + "\" but was asked \"" + text + "\"");
  }
  // Popped only on a match, so a mismatch leaves the expectation queued.
  answers_.pop_front();
  return e.answer;
}

int ScriptedUi::YesNo(const std::string& text, DefaultButton, const std::string&) {
  return Answer(text);
}

int ScriptedUi::OkCancel(const std::string& text, DefaultButton, const std::string&) {
  return Answer(text);
}

int ScriptedUi::YesNoCancel(const std::string& text, DefaultButton, const std::string&) {
  return Answer(text);
}

std::optional<std::string> ScriptedUi::NextInput(const std::string& prompt) {
  // Throws rather than inventing an answer when nothing was queued; a queued nullopt is returned
  // as it stands.
  if (inputs_.empty()) throw UnexpectedQuestion("unexpected input request: " + prompt);
  auto a = inputs_.front();
  inputs_.pop_front();
  return a;
}

std::optional<std::string> ScriptedUi::Input(const std::string& prompt, const std::string&,
                                             const std::string&) {
  return NextInput(prompt);
}

std::optional<std::string> ScriptedUi::ChooseOpenFile(const std::string& title,
                                                      const std::string&, const std::string&) {
  return NextInput(title);
}

std::optional<std::string> ScriptedUi::ChooseSaveFile(const std::string& title,
                                                      const std::string&, const std::string&) {
  return NextInput(title);
}

std::optional<std::string> ScriptedUi::ChooseFolder(const std::string& title,
                                                    const std::string&) {
  return NextInput(title);
}

}  // namespace swiss
