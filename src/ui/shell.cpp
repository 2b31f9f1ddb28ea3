#include "ui/shell.h"

#include "ui/frm_assignments_screen.h"
#include "ui/frm_details.h"
#include "ui/frm_event_list.h"
#include "ui/frm_lineup.h"
#include "ui/frm_members.h"
#include "ui/frm_names.h"
#include "ui/frm_props.h"
#include "ui/hosted_screen.h"
#include "ui/frm_event_menu.h"
#include "ui/frm_flex.h"
#include "ui/frm_main_menu.h"
#include "ui/frm_match_results.h"
#include "ui/frm_reports.h"
#include "ui/frm_scores.h"

namespace swiss {
namespace {

// The screens that exist; each later screen adds its line here.
MainScreen* CreateScreen(Shell& shell, ScreenId id) {
  switch (id) {
    case ScreenId::kMainMenu:
      return new FrmMainMenu(shell);
    case ScreenId::kEventList:
      return new FrmEventList(shell);
    case ScreenId::kEventMenu:
      return new FrmEventMenu(shell);
    case ScreenId::kEventDetails:
      return new FrmDetails(shell);
    case ScreenId::kAssignments:
      return new FrmAssignmentsScreen(shell);
    case ScreenId::kPlayerNames:
      return HostedScreen::Create<FrmNames>(shell, id);
    case ScreenId::kPlayerDatabase:
      return CreatePlayerDatabaseScreen(shell);
    case ScreenId::kSeatingLineup:
      return HostedScreen::Create<FrmLineup>(shell, id);
    case ScreenId::kProperties:
      return HostedScreen::Create<FrmProps>(shell, id);
    case ScreenId::kEnterScores:
      return new FrmScores(shell);
    case ScreenId::kMatchResults:
      return new FrmMatchResults(shell);
    case ScreenId::kReports:
      return new FrmReports(shell);
    default:
      return nullptr;
  }
}

}  // namespace

Shell::Shell(Workspace& ws) : ws_(ws) { InstallFlexViewer(ws_); }

bool Shell::Show(ScreenId id, const std::string& caption) {
  MainScreen* previous = current_;
  if (previous) SaveFormPosition(ws_, *previous);
  MainScreen* next = CreateScreen(*this, id);
  if (!next) {
    ws_.ui.Message((caption.empty() ? std::string(FormName(id)) : caption) +
                   " is not available yet.");
    return false;
  }
  RestoreFormPosition(ws_, *next);
  current_ = next;
  next->show();
  UnloadForm(previous);
  emit shown(id);
  return true;
}

void Shell::EndProgram() {
  UnloadAllForms();
  current_ = nullptr;
  emit ended();
}

}  // namespace swiss
