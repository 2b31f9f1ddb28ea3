#include "ui/forms.h"

#include <QApplication>
#include <QCloseEvent>

#include "ui/shell.h"

namespace swiss {
namespace {

// Set while the program itself closes forms, so their close boxes do not ask.
bool g_program_unloading = false;

bool IsForm(const QWidget* w) {
  return w->objectName().startsWith("frm") && !w->property("unloaded").toBool();
}

}  // namespace

void RestoreFormPosition(Workspace& ws, QWidget& form, const std::string& section) {
  form.move(ws.settings.GetInt("ST", section, "Left", 0),
            ws.settings.GetInt("ST", section, "Top", 0));
}

void SaveFormPosition(Workspace& ws, const QWidget& form, const std::string& section) {
  ws.settings.SaveInt("ST", section, "Left", form.x());
  ws.settings.SaveInt("ST", section, "Top", form.y());
}

bool FormLoaded(const std::string& name) {
  const QString n = QString::fromStdString(name);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (IsForm(w) && w->objectName() == n) return true;
  }
  return false;
}

void UnloadForm(QWidget* form) {
  if (!form || form->property("unloaded").toBool()) return;
  const bool was = g_program_unloading;
  g_program_unloading = true;
  form->setProperty("unloaded", true);
  form->close();
  form->deleteLater();
  g_program_unloading = was;
}

void UnloadAllForms(const std::string& except) {
  const QString keep = QString::fromStdString(except);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (IsForm(w) && (keep.isEmpty() || w->objectName() != keep)) UnloadForm(w);
  }
  // The table-scorer link is closed here once the table-scorer screen exists.
}

MainScreen::MainScreen(Shell& shell, ScreenId id) : shell_(shell), id_(id) {
  setObjectName(FormName(id));
  setAttribute(Qt::WA_QuitOnClose, true);
}

void MainScreen::closeEvent(QCloseEvent* event) {
  if (g_program_unloading) {
    event->accept();
    return;
  }
  if (shell_.ws().ui.YesNo("Confirm you wish to exit the program?", DefaultButton::kSecond) !=
      kAnswerYes) {
    event->ignore();
    return;
  }
  event->accept();
  shell_.EndProgram();
}

}  // namespace swiss
