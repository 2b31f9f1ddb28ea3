/*
 * Switches the single visible full-screen form. Show saves the outgoing form's position, builds
 * the next form from the table of screen makers, restores its position, shows it and only then
 * unloads the old one. current_ is a QPointer, so it reads null once the form it names is
 * destroyed. EndProgram unloads every form and emits ended.
 */
#include "ui/shell.h"

#include <stdexcept>
#include <string>

#include "ui/frm_admin.h"
#include "ui/frm_assignments_screen.h"
#include "ui/frm_bridgemate.h"
#include "ui/frm_details.h"
#include "ui/frm_event_list.h"
#include "ui/frm_event_menu.h"
#include "ui/frm_flex.h"
#include "ui/frm_import_event.h"
#include "ui/frm_lineup.h"
#include "ui/frm_main_menu.h"
#include "ui/frm_masterpoints.h"
#include "ui/frm_match_results.h"
#include "ui/frm_members.h"
#include "ui/frm_names.h"
#include "ui/frm_props.h"
#include "ui/frm_reports.h"
#include "ui/frm_scores.h"
#include "ui/hosted_screen.h"
#include "ui/keyring.h"

namespace swiss {
namespace {

// The screens that exist; each later screen adds its line here.
struct ScreenMaker {
  ScreenId id;
  // Builds a new screen for the Shell; Show then keeps the returned pointer as the current form.
  MainScreen* (*make)(Shell& shell);
};

template <class Form>
MainScreen* Make(Shell& shell) {
  return new Form(shell);
}

// Screens built around a view class go through HostedScreen, which also needs the screen id.
template <class View, ScreenId kId>
MainScreen* Hosted(Shell& shell) {
  return HostedScreen::Create<View>(shell, kId);
}

constexpr ScreenMaker kScreens[] = {
    {ScreenId::kMainMenu, &Make<FrmMainMenu>},
    {ScreenId::kEventList, &Make<FrmEventList>},
    {ScreenId::kEventMenu, &Make<FrmEventMenu>},
    {ScreenId::kEventDetails, &Make<FrmDetails>},
    {ScreenId::kAssignments, &Make<FrmAssignmentsScreen>},
    {ScreenId::kPlayerNames, &Hosted<FrmNames, ScreenId::kPlayerNames>},
    {ScreenId::kPlayerDatabase, &CreatePlayerDatabaseScreen},
    {ScreenId::kSeatingLineup, &Hosted<FrmLineup, ScreenId::kSeatingLineup>},
    {ScreenId::kProperties, &Hosted<FrmProps, ScreenId::kProperties>},
    {ScreenId::kEnterScores, &Make<FrmScores>},
    {ScreenId::kMatchResults, &Make<FrmMatchResults>},
    {ScreenId::kReports, &Make<FrmReports>},
    {ScreenId::kMasterpoints, &Make<FrmMasterpoints>},
    {ScreenId::kBridgeUnit, &Hosted<FrmBridgemate, ScreenId::kBridgeUnit>},
    {ScreenId::kImportExport, &Make<FrmImportEvent>},
    {ScreenId::kAdministration, &Make<FrmAdmin>},
};

// Linear search of the table; an id without an entry gives null.
const ScreenMaker* MakerOf(ScreenId id) {
  for (const ScreenMaker& m : kScreens) {
    if (m.id == id) return &m;
  }
  return nullptr;
}

// Every screen id has its maker; a missing one is a programming error.
MainScreen* CreateScreen(Shell& shell, ScreenId id) {
  const ScreenMaker* maker = MakerOf(id);
  if (!maker) throw std::logic_error(std::string("no screen for ") + FormName(id));
  return maker->make(shell);
}

}  // namespace

// Both services are installed once, when the Shell is built, before any screen exists.
Shell::Shell(Workspace& ws) : ws_(ws) {
  InstallFlexViewer(ws_);
  InstallNetServices(ws_);
}

bool Shell::Show(ScreenId id) {
  MainScreen* previous = current_;
  if (previous) SaveFormPosition(ws_, *previous);
  // If CreateScreen throws, current_ still names the previous form, which stays shown with its
  // position already saved.
  MainScreen* next = CreateScreen(*this, id);
  RestoreFormPosition(ws_, *next);
  current_ = next;
  next->show();
  UnloadForm(previous);
  // shown is emitted on every call, even when the id matches the current screen, which is replaced
  // by a new instance.
  emit shown(id);
  return true;
}

void Shell::EndProgram() {
  UnloadAllForms();
  current_ = nullptr;
  emit ended();
}

}  // namespace swiss
