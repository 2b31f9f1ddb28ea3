/*
 * Implements the core's Ui with Qt modal dialogs parented to the active window. Messages, Ask
 * questions and opened paths are recorded even when shown, so tests can read what the user would
 * have seen. In scripted mode recording is all a message does, and answers and inputs come from
 * the queues instead of dialogs. The three question forms share Ask, while the choosers share
 * NextInput and FromDialog. Viewing falls back to the desktop's opener when no viewer is set or
 * scripting is on.
 */
#include "ui/qt_ui.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A Qt file dialog returns an empty string when cancelled, so empty becomes no choice.
std::optional<std::string> FromDialog(const QString& s) {
  if (s.isEmpty()) return std::nullopt;
  return s.toStdString();
}

}  // namespace

void QtUi::ClearRecords() {
  messages_.clear();
  questions_.clear();
  unexpected_.clear();
  opened_.clear();
}

// An empty caption uses the title given at construction.
QString QtUi::Caption(const std::string& caption) const {
  return Q(caption.empty() ? title_ : caption);
}

void QtUi::Message(const std::string& text, const std::string& caption) {
  messages_.push_back(text);
  if (scripted_) return;
  QMessageBox::information(QApplication::activeWindow(), Caption(caption), Q(text));
}

// Scripted answers are taken in queue order whatever the question's text. When the queue is empty
// the question is recorded as unexpected and kAnswerClosed is returned.
int QtUi::Ask(const std::string& text, Buttons buttons, DefaultButton preselect,
              const std::string& caption) {
  questions_.push_back(text);
  if (scripted_) {
    if (answers_.empty()) {
      unexpected_.push_back(text);
      return kAnswerClosed;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  QMessageBox box(QMessageBox::Question, Caption(caption), Q(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  // kYesNo and kYesNoCancel show Yes and No, and kOkCancel shows Ok and Cancel; the third Cancel
  // button exists only for kYesNoCancel.
  const bool yes_no = buttons != Buttons::kOkCancel;
  QAbstractButton* first = box.addButton(yes_no ? QMessageBox::Yes : QMessageBox::Ok);
  QAbstractButton* second = box.addButton(yes_no ? QMessageBox::No : QMessageBox::Cancel);
  QAbstractButton* cancel =
      buttons == Buttons::kYesNoCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
  // kFirst makes Yes or Ok the default button, and any other preselect makes No or Cancel the
  // default.
  box.setDefaultButton(
      static_cast<QPushButton*>(preselect == DefaultButton::kFirst ? first : second));
  box.exec();
  if (box.clickedButton() == first) return yes_no ? kAnswerYes : kAnswerOk;
  if (box.clickedButton() == second) return yes_no ? kAnswerNo : kAnswerCancel;
  if (cancel != nullptr && box.clickedButton() == cancel) return kAnswerCancel;
  // A box dismissed without any of these buttons being clicked gives kAnswerClosed.
  return kAnswerClosed;
}

int QtUi::YesNo(const std::string& text, DefaultButton preselect, const std::string& caption) {
  return Ask(text, Buttons::kYesNo, preselect, caption);
}

int QtUi::OkCancel(const std::string& text, DefaultButton preselect, const std::string& caption) {
  return Ask(text, Buttons::kOkCancel, preselect, caption);
}

int QtUi::YesNoCancel(const std::string& text, DefaultButton preselect,
                      const std::string& caption) {
  return Ask(text, Buttons::kYesNoCancel, preselect, caption);
}

// Records the prompt among the questions. An empty queue and a queued nullopt both mean cancelled.
std::optional<std::string> QtUi::NextInput(const std::string& what) {
  questions_.push_back(what);
  if (inputs_.empty()) return std::nullopt;
  auto input = inputs_.front();
  inputs_.pop_front();
  return input;
}

std::optional<std::string> QtUi::Input(const std::string& prompt, const std::string& caption,
                                       const std::string& initial) {
  if (scripted_) return NextInput(prompt);
  bool ok = false;
  const QString text = QInputDialog::getText(QApplication::activeWindow(), Caption(caption),
                                             Q(prompt), QLineEdit::Normal, Q(initial), &ok);
  // Cancel gives no value, but OK with an empty field gives an empty string, unlike the file
  // choosers, which treat empty as cancelled.
  if (!ok) return std::nullopt;
  return text.toStdString();
}

// Turns description and pattern pairs into Qt filter entries. A description without a parenthesis
// gets its patterns appended with ';' replaced by spaces, so "Text|*.txt;*.log" becomes "Text
// (*.txt *.log)". An odd trailing piece has no pair and is dropped.
QString QtUi::QtFilter(const std::string& filter) {
  const QString f = Q(filter);
  if (!f.contains('|')) return f;
  const QStringList parts = f.split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    out << (description.contains('(')
                ? description
                : description + " (" + QString(parts[i + 1]).replace(';', ' ') + ")");
  }
  return out.join(";;");
}

std::optional<std::string> QtUi::ChooseOpenFile(const std::string& title, const std::string& folder,
                                                const std::string& filter) {
  if (scripted_) return NextInput(title);
  return FromDialog(QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(title), Q(folder),
                                                 QtFilter(filter)));
}

std::optional<std::string> QtUi::ChooseSaveFile(const std::string& title,
                                                const std::string& suggested,
                                                const std::string& filter) {
  if (scripted_) return NextInput(title);
  return FromDialog(QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(title),
                                                 Q(suggested), QtFilter(filter)));
}

std::optional<std::string> QtUi::ChooseFolder(const std::string& title, const std::string& folder) {
  if (scripted_) return NextInput(title);
  return FromDialog(
      QFileDialog::getExistingDirectory(QApplication::activeWindow(), Q(title), Q(folder)));
}

void QtUi::Beep() {
  if (!scripted_) QApplication::beep();
}

// Text containing "://" opens as a URL and anything else as a local file. A failed open is
// reported through Message, so it is recorded like any other message.
void QtUi::Open(const std::string& path_or_url) {
  opened_.push_back(path_or_url);
  if (scripted_) return;
  const QString s = Q(path_or_url);
  const QUrl url = s.contains("://") ? QUrl(s) : QUrl::fromLocalFile(s);
  if (!QDesktopServices::openUrl(url)) Message("Unable to open " + path_or_url);
}

// The viewer branch records the path itself because it does not go through Open.
void QtUi::View(const std::string& path) {
  if (scripted_ || !viewer_) {
    Open(path);
    return;
  }
  opened_.push_back(path);
  viewer_(path);
}

// Viewing and editing both go to the program's own viewer when one is set; browsing always goes to
// the desktop's opener.
void QtUi::OpenInViewer(const std::string& path) { View(path); }
void QtUi::OpenInBrowser(const std::string& path_or_url) { Open(path_or_url); }
void QtUi::OpenInEditor(const std::string& path) { View(path); }

}  // namespace swiss
