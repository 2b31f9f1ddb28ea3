// What every full-screen form shares: its saved position, whether a form is loaded, unloading
// them all, and the close box that asks before ending the program.
#pragma once

#include <QWidget>
#include <string>

#include "app/navigation.h"
#include "app/workspace.h"

class QCloseEvent;

namespace swiss {

class Shell;

// Moves the form to the saved position ("ST" / section / "Left", "Top"; default 0, 0).
// Grid-output windows use section "FormFlexPosition".
void RestoreFormPosition(Workspace& ws, QWidget& form, const std::string& section = "FormPosition");
// Saves the form's position for the next form to take.
void SaveFormPosition(Workspace& ws, const QWidget& form,
                      const std::string& section = "FormPosition");

// True when a form of that name (its objectName) is loaded.
bool FormLoaded(const std::string& name);
// Unloads every loaded form whose name differs from `except` (empty: all of them).
void UnloadAllForms(const std::string& except = {});
// Unloads one form as the program does (no close-box question).
void UnloadForm(QWidget* form);

// A full-screen form: a top-level window named after its screen. Closing it with the window's
// close box asks "Confirm you wish to exit the program?" (No preselected); Yes unloads every
// form, which ends the program.
class MainScreen : public QWidget {
  Q_OBJECT
 public:
  MainScreen(Shell& shell, ScreenId id);
  ScreenId id() const { return id_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  Shell& shell_;

 private:
  ScreenId id_;
};

}  // namespace swiss
