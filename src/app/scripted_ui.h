// Ui for tests: records every message and answers questions from a queue of expected texts.
// A question that was not expected throws UnexpectedQuestion, which fails the test.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ui.h"

namespace swiss {

// Derives from std::runtime_error rather than AppError, and ReportHandlerError rethrows it, so it
// reaches the test instead of being shown as a fault.
class UnexpectedQuestion : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptedUi : public Ui {
 public:
  // Expect a question whose text equals `text` (or any text when empty) and answer it.
  void Expect(std::string text, int answer);
  // Answer the next input box / file chooser.
  void ExpectInput(std::optional<std::string> answer);

  const std::vector<std::string>& messages() const { return messages_; }
  // Every question asked, in order, including one that threw UnexpectedQuestion.
  const std::vector<std::string>& questions() const { return questions_; }
  // Paths passed to OpenInViewer, OpenInBrowser and OpenInEditor, in call order, with no record of
  // which one was called.
  const std::vector<std::string>& opened() const { return opened_; }
  std::string LastMessage() const { return messages_.empty() ? std::string() : messages_.back(); }
  // True once every queued answer and input has been used; a test can check it at the end to catch
  // expectations that were never asked.
  bool AllAnswered() const { return answers_.empty() && inputs_.empty(); }
  // Lets a test forget earlier messages, so that messages() and LastMessage show only what
  // follows; questions and opened paths are kept.
  void ClearMessages() { messages_.clear(); }
  int beeps() const { return beeps_; }

  void Message(const std::string& text, const std::string& caption) override;
  int YesNo(const std::string& text, DefaultButton preselect, const std::string& caption) override;
  int OkCancel(const std::string& text, DefaultButton preselect,
               const std::string& caption) override;
  int YesNoCancel(const std::string& text, DefaultButton preselect,
                  const std::string& caption) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& caption,
                                   const std::string& initial) override;
  std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& folder,
                                            const std::string& filter) override;
  std::optional<std::string> ChooseSaveFile(const std::string& title,
                                            const std::string& suggested,
                                            const std::string& filter) override;
  std::optional<std::string> ChooseFolder(const std::string& title,
                                          const std::string& folder) override;
  // Counts beeps instead of sounding them.
  void Beep() override { ++beeps_; }
  void OpenInViewer(const std::string& path) override { opened_.push_back(path); }
  void OpenInBrowser(const std::string& path) override { opened_.push_back(path); }
  void OpenInEditor(const std::string& path) override { opened_.push_back(path); }

 private:
  int Answer(const std::string& text);
  std::optional<std::string> NextInput(const std::string& prompt);

  // A queued question; an empty text matches any question.
  struct Expected {
    std::string text;
    int answer;
  };
  // The front is the next expected question; questions are answered strictly in the order queued.
  std::deque<Expected> answers_;
  // Answers for input boxes and choosers share one queue; a nullopt is handed back as the answer.
  std::deque<std::optional<std::string>> inputs_;
  std::vector<std::string> messages_;
  std::vector<std::string> questions_;
  std::vector<std::string> opened_;
  int beeps_ = 0;
};

}  // namespace swiss
