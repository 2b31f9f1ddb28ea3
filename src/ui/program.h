// The desktop program's start-up (Main): the second-copy question, the splash, CommonInitialise,
// then the main menu, or the external-launch event.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "app/startup.h"
#include "ui/frm_splash.h"
#include "ui/shell.h"

namespace swiss {

class Program : public QObject {
  Q_OBJECT
 public:
  Program(Workspace& ws, StartupOptions options);

  // Asks whether to go on when another copy is running (false: the user ends the program), then
  // shows the splash; the rest follows from the splash's continueStartup.
  bool Main();

  Shell& shell() { return shell_; }
  FrmSplash* splash() const { return splash_; }
  // Replaces the /proc scan (tests).
  void SetAnotherCopyCheck(std::function<bool()> check) { another_copy_ = std::move(check); }

 signals:
  void ended();

 private:
  void ContinueStartup();
  void StartBosEvent();

  Workspace& ws_;
  StartupOptions options_;
  Shell shell_;
  QPointer<FrmSplash> splash_;
  std::function<bool()> another_copy_;
};

}  // namespace swiss
