// The main menu (frmMainMenu): the program-wide functions, six buttons top to bottom.
#pragma once

#include "app/event_menu.h"
#include "ui/forms.h"

class QPushButton;

namespace swiss {

class FrmMainMenu : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmMainMenu(Shell& shell);
  const MainMenuScreen& model() const { return model_; }

 private:
  void Click(const MenuButton& button);

  MainMenuScreen model_;
};

}  // namespace swiss
