/*
 * Builds the buttons of the event menu and the main menu and handles their Undo and Exit clicks.
 * EventMenuButtons sets each button's flag (its third field) from the event's kind and results
 * mode. Both screens fill caption and buttons in Form_Load, which must run before Button can find
 * anything. The main menu's Exit backs up the data when the stored backup date is more than 31
 * days old, then saves the new date.
 */
#include "app/event_menu.h"

#include "admin/data_maintenance.h"
#include "admin/settings_catalogue.h"
#include "app/clock.h"
#include "app/handler_error.h"
#include "app/text.h"
#include "store/records.h"
#include "store/undo.h"

namespace swiss {
namespace {

const MenuButton* Find(const std::vector<MenuButton>& buttons, const std::string& name) {
  for (const auto& b : buttons) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

}  // namespace

std::vector<MenuButton> EventMenuButtons(int event_kind, int results_mode,
                                         const std::string& bridge_unit_name) {
  // Only multi-section and multi-session events switch on the control buttons. Results mode 0 then
  // chooses board score entry, and any other value chooses match results. For example, a
  // multi-session event with mode 1 has Match Results on, while Enter Scores and bridge-unit
  // scoring are off.
  const bool control = event_kind == kKindMultiSection || event_kind == kKindMultiSession;
  const bool boards = control && results_mode == 0;
  const bool matches = control && results_mode != 0;
  return {
      {"cmdDetails", "Event Details", true, ScreenId::kEventDetails},
      {"cmdNames", "Player Names", event_kind != kKindCreated, ScreenId::kPlayerNames},
      {"cmdLineup", "Seating Lineup", true, ScreenId::kSeatingLineup},
      {"cmdAssign", "Assignments", control, ScreenId::kAssignments},
      {"cmdScores", "Enter Scores", boards, ScreenId::kEnterScores},
      {"cmdMatchResults", "Match Results", matches, ScreenId::kMatchResults},
      {"cmdBridgeUnit", bridge_unit_name + " Scoring", boards, ScreenId::kBridgeUnit},
      {"cmdProperties", "Properties", control, ScreenId::kProperties},
      {"cmdReports", "Reports", control, ScreenId::kReports},
      {"cmdUndo", "Undo Last Change", control, ScreenId::kEventMenu},
      {"cmdExitEvent", "Exit Event", true, ScreenId::kEventList},
  };
}

void EventMenuScreen::Form_Load() {
  caption = ws_.EventTitle;
  // With no current event, the menu is built as for a created event in mode 0, so only Details,
  // Lineup and Exit are on.
  int kind = kKindCreated, results = 0;
  if (ws_.CurrentEvent > 0) {
    const auto& ev = ws_.Current();
    kind = ev.EventKind;
    results = ev.ResultsMode;
  }
  buttons = EventMenuButtons(kind, results, ws_.startup.BridgeUnitName);
}

bool EventMenuScreen::cmdUndo_Click() {
  if (ws_.CurrentEvent == 0 || !UndoLastChange(ws_, ws_.CurrentEvent)) return false;
  // The caption is read again from EventTitle after a successful undo.
  caption = ws_.EventTitle;
  return true;
}

const MenuButton* EventMenuScreen::Button(const std::string& name) const {
  // Returns nullptr when no button has this name, including before Form_Load has run.
  return Find(buttons, name);
}

void MainMenuScreen::Form_Load() {
  caption = std::string(kProductName) + " " + ws_.startup.VersionText +
            ". For support, please Email " + kSupportAddress;
  buttons = {
      {"cmdScorer", "Swiss Teams Events", true, ScreenId::kEventList},
      {"cmdUpdateMembership", "Player Database", true, ScreenId::kPlayerDatabase},
      {"cmdImportEvent", "Import/Export Event", true, ScreenId::kImportExport},
      {"cmdMasterpoints", "Masterpoints", true, ScreenId::kMasterpoints},
      {"cmdAdmin", "Administration", true, ScreenId::kAdministration},
      {"cmdExit", "Exit", true, ScreenId::kMainMenu},
  };
}

const MenuButton* MainMenuScreen::Button(const std::string& name) const {
  return Find(buttons, name);
}

bool MainMenuScreen::BackupDue() const {
  const DateTime now = ws_.clock.Now();
  const long today = DaysFromCivil(now.year, now.month, now.day);
  DateTime last;
  // A missing or unreadable date counts as 32 days ago.
  const std::string stored = Trim(ws_.settings.Get(setting::kBackupDate));
  // Only the first ten characters are parsed, because the saved value is a full FormatDateTime
  // text, such as "05/03/… 10:15:00", whose date part comes first.
  if (!ParseDate(stored.substr(0, 10), last)) return true;
  // A backup 31 days old is not due yet; one 32 days old is.
  return today - DaysFromCivil(last.year, last.month, last.day) > 31;
}

bool MainMenuScreen::cmdExit_Click() {
  // Returns false, doing nothing, when no backup is due.
  if (!BackupDue()) return false;
  try {
    BackupData(ws_);
    // The date is saved only after BackupData returns without throwing.
    ws_.settings.Save(setting::kBackupDate, FormatDateTime(ws_.clock.Now()));
  } catch (...) {
    // The program still ends; the date stays, so the next Exit tries again.
    ReportHandlerError(ws_.ui, "cmdExit_Click", "frmMainMenu", true);
  }
  // Returns true after any backup attempt, including one that failed.
  return true;
}

}  // namespace swiss
