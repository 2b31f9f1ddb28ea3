// Every message box, question, input box, file chooser and "open this file" of the program goes
// through Ui, so the core never shows anything itself and tests can answer questions.
#pragma once

#include <optional>
#include <string>

namespace swiss {

// Answer codes as the program has always used them.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerClosed = 3;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

enum class DefaultButton { kFirst, kSecond };  // kSecond preselects No / Cancel

class Ui {
 public:
  virtual ~Ui() = default;

  // A plain message with an OK button. caption empty means the program's own title.
  virtual void Message(const std::string& text, const std::string& caption = {}) = 0;
  // Yes/No question: returns kAnswerYes, kAnswerNo or kAnswerClosed.
  virtual int YesNo(const std::string& text, DefaultButton preselect = DefaultButton::kFirst,
                    const std::string& caption = {}) = 0;
  // OK/Cancel question: returns kAnswerOk, kAnswerCancel or kAnswerClosed.
  virtual int OkCancel(const std::string& text, DefaultButton preselect = DefaultButton::kFirst,
                       const std::string& caption = {}) = 0;
  // Yes/No/Cancel question: returns kAnswerYes, kAnswerNo, kAnswerCancel or kAnswerClosed.
  virtual int YesNoCancel(const std::string& text, DefaultButton preselect = DefaultButton::kFirst,
                          const std::string& caption = {}) = 0;
  // Input box: nullopt when cancelled.
  virtual std::optional<std::string> Input(const std::string& prompt, const std::string& caption,
                                           const std::string& initial) = 0;
  // File and folder choosers: nullopt when cancelled (which is never reported).
  virtual std::optional<std::string> ChooseOpenFile(const std::string& title,
                                                    const std::string& folder,
                                                    const std::string& filter) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const std::string& title,
                                                    const std::string& suggested,
                                                    const std::string& filter) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& title,
                                                  const std::string& folder) = 0;
  virtual void Beep() = 0;
  // Shows a file: text in the program's viewer, HTML in the browser, or opens it for editing.
  virtual void OpenInViewer(const std::string& path) = 0;
  virtual void OpenInBrowser(const std::string& path_or_url) = 0;
  virtual void OpenInEditor(const std::string& path) = 0;
};

// Convenience wrappers with the program's traditional names: Yes/No with No preselected.
int MessBox(Ui& ui, const std::string& text);
int MessBox2(Ui& ui, const std::string& text);

}  // namespace swiss
