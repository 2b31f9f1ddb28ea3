#include "ui/shell.h"

#include <array>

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
  MainScreen* (*make)(Shell& shell);
};

template <class Form>
MainScreen* Make(Shell& shell) {
  return new Form(shell);
}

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

const ScreenMaker* MakerOf(ScreenId id) {
  for (const ScreenMaker& m : kScreens) {
    if (m.id == id) return &m;
  }
  return nullptr;
}

// Buttons of built screens whose function another piece of work still has to build: disabled,
// with a tooltip, rather than a message after the click. Each line goes when its function lands.
struct UnbuiltButton {
  ScreenId screen;
  const char* name;
  const char* caption;
};

constexpr std::array<UnbuiltButton, 1> kUnbuilt{{
    {ScreenId::kAdministration, "cmdEmailFault", "Email Fault Report"},
}};

MainScreen* CreateScreen(Shell& shell, ScreenId id) {
  const ScreenMaker* maker = MakerOf(id);
  MainScreen* screen = maker ? maker->make(shell) : nullptr;
  for (const UnbuiltButton& b : kUnbuilt) {
    if (!screen || b.screen != id) continue;
    if (auto* button = screen->findChild<QWidget*>(b.name)) DisableUnbuilt(button, b.caption);
  }
  return screen;
}

}  // namespace

Shell::Shell(Workspace& ws) : ws_(ws) {
  InstallFlexViewer(ws_);
  InstallNetServices(ws_);
}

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

bool Shell::Built(ScreenId id) { return MakerOf(id) != nullptr; }

void DisableUnbuilt(QWidget* button, const std::string& caption) {
  button->setEnabled(false);
  button->setToolTip(QString::fromStdString(caption) + " is not built yet");
}

void Shell::EndProgram() {
  UnloadAllForms();
  current_ = nullptr;
  emit ended();
}

}  // namespace swiss
