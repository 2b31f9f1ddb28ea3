/*
 * Runs the desktop program's start-up in two steps. Main asks about another running copy and shows
 * the splash. ContinueStartup runs queued from the splash's continueStartup signal; it initialises
 * the data set, then opens the first screen through the Shell. ended comes forwarded from the
 * Shell, or is emitted directly when initialisation fails or returns false.
 */
#include "ui/program.h"

#include "app/bos.h"
#include "app/error.h"
#include "app/process_list.h"
#include "app/version.h"
#include "ui/frm_text_viewer.h"
#include "ui/print_service_qt.h"
#include "ui/qt_ui.h"
#include "masterpoints/mp_ranks.h"

namespace swiss {

Program::Program(Workspace& ws, StartupOptions options)
    : ws_(ws), options_(std::move(options)), shell_(ws) {
  // The default check looks for another process under this program's own name; tests replace it
  // through SetAnotherCopyCheck.
  another_copy_ = [] { return OtherProcessNamed(OwnProgramName()); };
  // The printer is created and installed here, before any screen can ask to print.
  QtPrinter(ws_);
  if (auto* qt_ui = dynamic_cast<QtUi*>(&ws_.ui)) {
    qt_ui->SetViewer([&ws](const std::string& path) { FrmTextViewer::ShowFile(ws, path); });
  }
  connect(&shell_, &Shell::ended, this, &Program::ended);
}

bool Program::Main() {
  if (another_copy_ && another_copy_()) {
    const std::string text =
        OwnProgramName() + " is already running on this PC - Do you wish to continue?";
    if (MessBox(ws_.ui, text) == kAnswerNo) return false;
  }
  const std::string version = kVersionText;
  splash_ = new FrmSplash(version);
  connect(splash_, &FrmSplash::continueStartup, this, &Program::ContinueStartup,
          Qt::QueuedConnection);
  splash_->ShowSplash();
  return true;
}

void Program::ContinueStartup() {
  if (splash_) {
    splash_->close();
    splash_->deleteLater();
  }
  // InitialiseMPRanks runs only after CommonInitialise succeeds, and an exception from either ends
  // the program.
  try {
    if (!CommonInitialise(ws_, options_)) {
      emit ended();
      return;
    }
    InitialiseMPRanks(ws_);
  } catch (...) {
    // Without its data folder the program cannot work at all.
    ReportCurrentError(ws_.ui, "CommonInitialise", "modMain");
    emit ended();
    return;
  }
  if (ws_.startup.BOSMode) {
    StartBosEvent();
  } else {
    shell_.Show(ScreenId::kMainMenu);
  }
}

// If BOSStart throws, the error is reported and next keeps its starting value, so the main menu
// opens.
void Program::StartBosEvent() {
  BosScreen next = BosScreen::kMainMenu;
  try {
    next = BOSStart(ws_);
  } catch (...) {
    ReportCurrentError(ws_.ui, "BOSStart", "modMain");
  }
  switch (next) {
    case BosScreen::kEventDetails:
      shell_.Show(ScreenId::kEventDetails);
      break;
    case BosScreen::kEventMenu:
      shell_.Show(ScreenId::kEventMenu);
      break;
    case BosScreen::kMainMenu:
      shell_.Show(ScreenId::kMainMenu);
      break;
  }
}

}  // namespace swiss
