// The line-up window ("PLAYER LINE UP"): widgets named like LineupScreen's controls, showing the
// model and forwarding its events. No rules live here.
#pragma once

#include <QWidget>

#include "setup/lineup_screen.h"

class QCheckBox;
class QListWidget;

namespace swiss {

class FrmLineup : public QWidget {
  Q_OBJECT
 public:
  // Loads the screen on ws.CurrentEvent.
  explicit FrmLineup(Workspace& ws, QWidget* parent = nullptr);

  LineupScreen& model() { return model_; }
  void ShowModel();

 signals:
  // "Return to Event Menu" has saved the event; the window that opened this one takes over.
  void Finished();

 private:
  LineupScreen model_;
  bool showing_ = false;
  QListWidget *lstTeam_, *lstRound_;
  QListWidget* seated_[2];
  QListWidget* squad_[2];
  QCheckBox* chkAllTeams_;
};

}  // namespace swiss
