// The event menu (frmEventMenu): the work on the current event, its buttons enabled by the
// event's state.
#pragma once

#include <QLabel>

#include "app/event_menu.h"
#include "ui/forms.h"

namespace swiss {

class FrmEventMenu : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmEventMenu(Shell& shell);
  const EventMenuScreen& model() const { return model_; }

 private:
  void Click(const MenuButton& button);
  // The live results' state under its button: off, or the addresses it serves on.
  void ShowLiveStatus();

  EventMenuScreen model_;
  QLabel* live_status_ = nullptr;
};

}  // namespace swiss
