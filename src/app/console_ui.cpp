/*
 * Implements Ui on text streams. Each message is kept and printed as a single line. Each question
 * goes through AskLetter or Input: a preset answer is used first, then a line from the terminal,
 * and when neither is available UnansweredQuestion is thrown. Queued answers come before the
 * preset, but only for Input. The file and folder choosers are plain input prompts, and the open
 * requests only print the path.
 */
#include "app/console_ui.h"

#include <iostream>

#include "app/text.h"

namespace swiss {

ConsoleUi::ConsoleUi(std::ostream& err, std::istream& in, bool interactive)
    : err_(err), in_(in), interactive_(interactive) {}

void ConsoleUi::Message(const std::string& text, const std::string&) {
  // Messages are kept so that callers can read them back through messages().
  messages_.push_back(text);
  // One message per line: line breaks inside a message become " / ".
  err_ << JoinLines(text, " / ") << '\n';
}

char ConsoleUi::AskLetter(const std::string& text, const char* choices,
                          const std::string& letters) {
  // For every letter set passed in ("YNOC", "YNC"), index 0 is the affirmative answer and index 1
  // the negative one.
  if (preset_ == Preset::kYes) return letters[0];
  if (preset_ == Preset::kNo) return letters[1];
  // Presets are checked before interactive_, so --yes and --no work without a terminal.
  if (!interactive_) throw UnansweredQuestion(JoinLines(text, " / "));
  for (;;) {
    err_ << JoinLines(text, " / ") << " [" << choices << "] " << std::flush;
    std::string line;
    // The end of input stops the question instead of asking forever.
    if (!std::getline(in_, line)) throw UnansweredQuestion(JoinLines(text, " / "));
    line = Trim(line);
    // A blank line, or a first letter not on offer, asks again: "yes" gives 'Y', while "x" repeats
    // the prompt.
    if (line.empty()) continue;
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    if (letters.find(c) != std::string::npos) return c;
  }
}

bool ConsoleUi::Ask(const std::string& text, const char* choices) {
  // "YNOC" is used whatever choices are shown, so O also accepts and N or C refuses.
  const char c = AskLetter(text, choices, "YNOC");
  return c == 'Y' || c == 'O';
}

int ConsoleUi::YesNoCancel(const std::string& text, DefaultButton, const std::string&) {
  switch (AskLetter(text, "y/n/c", "YNC")) {
    case 'Y':
      return kAnswerYes;
    case 'N':
      return kAnswerNo;
    default:
      // Reached for 'C', the only other letter AskLetter can return here.
      return kAnswerCancel;
  }
}

int ConsoleUi::YesNo(const std::string& text, DefaultButton, const std::string&) {
  return Ask(text, "y/n") ? kAnswerYes : kAnswerNo;
}

int ConsoleUi::OkCancel(const std::string& text, DefaultButton, const std::string&) {
  return Ask(text, "ok/cancel") ? kAnswerOk : kAnswerCancel;
}

std::optional<std::string> ConsoleUi::Input(const std::string& prompt, const std::string&,
                                            const std::string& initial) {
  // Queued answers are taken oldest first, even when a preset is set.
  if (!inputs_.empty()) {
    std::string answer = inputs_.front();
    inputs_.erase(inputs_.begin());
    return answer;
  }
  // --yes accepts the offered default and --no cancels.
  if (preset_ == Preset::kYes) return initial;
  if (preset_ == Preset::kNo) return std::nullopt;
  if (!interactive_) throw UnansweredQuestion(JoinLines(prompt, " / "));
  err_ << JoinLines(prompt, " / ") << " [" << initial << "] " << std::flush;
  std::string line;
  // Unlike AskLetter, the end of input here cancels instead of throwing.
  if (!std::getline(in_, line)) return std::nullopt;
  // An empty line keeps the offered default.
  return line.empty() ? initial : line;
}

std::optional<std::string> ConsoleUi::ChooseOpenFile(const std::string& title,
                                                     const std::string&, const std::string&) {
  // No default name is offered; the folder and filter are ignored.
  return Input(title, {}, {});
}

std::optional<std::string> ConsoleUi::ChooseSaveFile(const std::string& title,
                                                     const std::string& suggested,
                                                     const std::string&) {
  return Input(title, {}, suggested);
}

std::optional<std::string> ConsoleUi::ChooseFolder(const std::string& title,
                                                   const std::string& folder) {
  return Input(title, {}, folder);
}

void ConsoleUi::OpenInViewer(const std::string& path) { err_ << "File: " << path << '\n'; }
void ConsoleUi::OpenInBrowser(const std::string& path) { err_ << "Page: " << path << '\n'; }
void ConsoleUi::OpenInEditor(const std::string& path) { err_ << "File: " << path << '\n'; }

}  // namespace swiss
