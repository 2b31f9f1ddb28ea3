// Moves between the full-screen forms: the form being left saves its position, the next one
// loads (restoring it) and shows, and the one left is unloaded. Screens that do not exist yet say
// so and the current form stays.
#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "app/navigation.h"
#include "app/workspace.h"
#include "ui/forms.h"

namespace swiss {

class Shell : public QObject {
  Q_OBJECT
 public:
  // Installs the grid viewer window for every screen's grid output.
  explicit Shell(Workspace& ws);
  Workspace& ws() { return ws_; }

  // Opens the screen; `caption` names it in the "not available yet" message. False when the
  // screen does not exist yet.
  bool Show(ScreenId id, const std::string& caption = {});
  MainScreen* current() const { return current_; }
  // Whether the program has the screen yet; menus disable the buttons of those it has not.
  static bool Built(ScreenId id);

  // Unloads every form; the program ends.
  void EndProgram();

 signals:
  void shown(swiss::ScreenId id);
  void ended();

 private:
  Workspace& ws_;
  QPointer<MainScreen> current_;
};

// Disables a button whose function is not built yet, with a tooltip saying so.
void DisableUnbuilt(QWidget* button, const std::string& caption);

}  // namespace swiss
