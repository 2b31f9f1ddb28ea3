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

  // Opens the screen and unloads the previous one; true once it shows.
  bool Show(ScreenId id);
  MainScreen* current() const { return current_; }

  // Unloads every form; the program ends.
  void EndProgram();

 signals:
  void shown(swiss::ScreenId id);
  void ended();

 private:
  Workspace& ws_;
  QPointer<MainScreen> current_;
};

}  // namespace swiss
