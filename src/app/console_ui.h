// Ui for the command-line program: messages go to stderr one per line; questions are answered by
// --yes / --no, by a terminal user, or stop the command (exit code 5) when nobody can answer.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ui.h"

namespace swiss {

// Thrown when a question must be answered and there is neither a preset answer nor a terminal.
class UnansweredQuestion : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConsoleUi : public Ui {
 public:
  enum class Preset { kAsk, kYes, kNo };

  ConsoleUi(std::ostream& err, std::istream& in, bool interactive);

  void SetPreset(Preset preset) { preset_ = preset; }
  // Answers for input boxes, taken in order before falling back to the preset.
  void QueueInput(std::string answer) { inputs_.push_back(std::move(answer)); }
  const std::vector<std::string>& messages() const { return messages_; }

  void Message(const std::string& text, const std::string& caption) override;
  int YesNo(const std::string& text, DefaultButton preselect, const std::string& caption) override;
  int OkCancel(const std::string& text, DefaultButton preselect,
               const std::string& caption) override;
  // --yes answers Yes, --no answers No; typed "c" cancels.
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
  void Beep() override {}
  void OpenInViewer(const std::string& path) override;
  void OpenInBrowser(const std::string& path_or_url) override;
  void OpenInEditor(const std::string& path) override;

 private:
  // true = the affirmative answer.
  bool Ask(const std::string& text, const char* choices);
  // The first letter typed (upper case) among `letters`, or of the preset answer.
  char AskLetter(const std::string& text, const char* choices, const std::string& letters);

  std::ostream& err_;
  std::istream& in_;
  bool interactive_;
  Preset preset_ = Preset::kAsk;
  std::vector<std::string> inputs_;
  std::vector<std::string> messages_;
};

}  // namespace swiss
