// The menus' screen models: the main menu (program-wide functions) and the event menu (work on
// the current event), with the rules that enable the event menu's buttons.
#pragma once

#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/product.h"
#include "app/workspace.h"

namespace swiss {

struct MenuButton {
  std::string name;     // control name, e.g. "cmdDetails"
  std::string caption;  // text on the button
  bool enabled = true;
  ScreenId target = ScreenId::kMainMenu;  // screen it opens (cmdExit / cmdExitEvent: see below)
};

// Which event-menu buttons an event of this kind and results mode offers: details and line-up
// always; names once details exist; draw, results, scorer, properties and reports only on a
// control event (board scores and the table scorer when ResultsMode is 0, match results
// otherwise).
std::vector<MenuButton> EventMenuButtons(int event_kind, int results_mode,
                                         const std::string& bridge_unit_name);

// The event menu: caption EventTitle, buttons by the current event's state.
class EventMenuScreen {
 public:
  explicit EventMenuScreen(Workspace& ws) : ws_(ws) {}
  void Form_Load();
  const MenuButton* Button(const std::string& name) const;
  // "Undo Last Change": the event as it was before its latest redraw, merge, combine or clearing
  // of scores; true when something was restored.
  bool cmdUndo_Click();

  std::string caption;
  std::vector<MenuButton> buttons;  // cmdExitEvent leads back to the event list

 private:
  Workspace& ws_;
};

// The main menu: title with the version and support address, six buttons top to bottom.
class MainMenuScreen {
 public:
  explicit MainMenuScreen(Workspace& ws) : ws_(ws) {}
  void Form_Load();
  const MenuButton* Button(const std::string& name) const;
  // The automatic backup check of Exit: true when the last backup ("ST" / "MainMenu" /
  // "BackupDate") is more than 31 days old.
  bool BackupDue() const;
  // Exit: the automatic backup when one is due (returns whether it was); the view then unloads
  // every form, which ends the program.
  bool cmdExit_Click();

  std::string caption;
  std::vector<MenuButton> buttons;  // cmdExit ends the program

 private:
  Workspace& ws_;
};

}  // namespace swiss
