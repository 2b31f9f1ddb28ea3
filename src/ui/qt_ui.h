// Ui on Qt: message boxes, questions, input boxes, file choosers and "open this file". A scripted
// mode lets GUI tests answer from a queue instead of showing a modal box.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ui.h"

namespace swiss {

class QtUi : public Ui {
 public:
  explicit QtUi(std::string title = "SwissTeams") : title_(std::move(title)) {}

  // Test hook. While scripted nothing modal is shown: messages are recorded; questions take the
  // next queued answer (a question with none queued is recorded in unexpected() and answered
  // kAnswerClosed); input boxes and choosers take the next queued input (none: cancelled).
  void SetScripted(bool on) { scripted_ = on; }
  bool scripted() const { return scripted_; }
  void QueueAnswer(int answer) { answers_.push_back(answer); }
  void QueueInput(std::optional<std::string> input) { inputs_.push_back(std::move(input)); }
  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<std::string>& questions() const { return questions_; }
  const std::vector<std::string>& unexpected() const { return unexpected_; }
  const std::vector<std::string>& opened() const { return opened_; }
  std::string LastMessage() const { return messages_.empty() ? std::string() : messages_.back(); }
  void ClearRecords();
  // The program's own text viewer; without one the desktop's program shows text files.
  void SetViewer(std::function<void(const std::string&)> viewer) { viewer_ = std::move(viewer); }

  void Message(const std::string& text, const std::string& caption = {}) override;
  int YesNo(const std::string& text, DefaultButton preselect = DefaultButton::kFirst,
            const std::string& caption = {}) override;
  int OkCancel(const std::string& text, DefaultButton preselect = DefaultButton::kFirst,
               const std::string& caption = {}) override;
  int YesNoCancel(const std::string& text, DefaultButton preselect = DefaultButton::kFirst,
                  const std::string& caption = {}) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& caption,
                                   const std::string& initial) override;
  std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& folder,
                                            const std::string& filter) override;
  std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& suggested,
                                            const std::string& filter) override;
  std::optional<std::string> ChooseFolder(const std::string& title,
                                          const std::string& folder) override;
  void Beep() override;
  void OpenInViewer(const std::string& path) override;
  void OpenInBrowser(const std::string& path_or_url) override;
  void OpenInEditor(const std::string& path) override;

  // "Text (*.txt)|*.txt|All (*.*)|*.*" -> "Text (*.txt);;All (*.*)"; Qt filters pass unchanged.
  static QString QtFilter(const std::string& filter);

 private:
  QString Caption(const std::string& caption) const;
  enum class Buttons { kYesNo, kOkCancel, kYesNoCancel };
  int Ask(const std::string& text, Buttons buttons, DefaultButton preselect,
          const std::string& caption);
  std::optional<std::string> NextInput(const std::string& what);
  void Open(const std::string& path_or_url);

  void View(const std::string& path);

  std::string title_;
  std::function<void(const std::string&)> viewer_;
  bool scripted_ = false;
  std::deque<int> answers_;
  std::deque<std::optional<std::string>> inputs_;
  std::vector<std::string> messages_, questions_, unexpected_, opened_;
};

}  // namespace swiss
