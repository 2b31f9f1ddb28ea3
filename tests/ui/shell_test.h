// The desktop program on a fresh temporary data folder, for window tests: a scripted Qt Ui, its
// own settings file, a fixed clock and the shell. Test classes derive from it and call StartShell
// in init() and StopShell in cleanup().
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/clock.h"
#include "app/settings_store.h"
#include "app/startup.h"
#include "app/workspace.h"
#include "store/lifecycle.h"
#include "ui/forms.h"
#include "ui/qt_ui.h"
#include "ui/shell.h"

namespace swiss::uitest {

class ShellTest : public QObject {
 protected:
  // False when the data set could not be opened. With `own_config`, SWISSTEAMS_CONFIG points
  // into the folder too, for code that opens the settings file by itself.
  bool StartShell(const DateTime& now, bool own_config = false) {
    dir_ = std::make_unique<QTemporaryDir>();
    if (own_config) qputenv("SWISSTEAMS_CONFIG", (dir_->path() + "/env-settings.ini").toUtf8());
    ui_ = std::make_unique<QtUi>();
    ui_->SetScripted(true);
    settings_ = std::make_unique<SettingsStore>((dir_->path() + "/settings.ini").toStdString());
    clock_ = std::make_unique<FixedClock>(now);
    ws_ = std::make_unique<Workspace>(*ui_, *settings_, *clock_);
    shell_ = std::make_unique<Shell>(*ws_);
    StartupOptions options;
    options.data_folder = (dir_->path() + "/data").toStdString();
    return CommonInitialise(*ws_, options);
  }

  // A saved and loaded one-section event: "Autumn Swiss Teams", 17/10/2026, 12 team slots,
  // 7 rounds, board set 4. Returns its slot, 0 when it could not be made.
  int MakeAutumnEvent() {
    if (!CreateEvent(*ws_)) return 0;
    const int slot = ws_->CurrentEvent;
    EventRecord& ev = ws_->Current();
    ev.EventName = "Autumn Swiss Teams";
    ev.EventDate = "17/10/2026";
    ev.EventKind = kKindComponent;
    ev.SectionName = "A";
    ev.TeamSlots = 12;
    ev.RoundCount = 7;
    ev.BoardSet = 4;
    if (!BackupEvent(*ws_, slot) || !LoadNewEvent(*ws_, slot)) return 0;
    return slot;
  }

  // Unloads every window and drops the program.
  void StopShell() {
    UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void DropShell() {
    shell_.reset();
    ws_.reset();
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QtUi> ui_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<FixedClock> clock_;
  std::unique_ptr<Workspace> ws_;
  std::unique_ptr<Shell> shell_;
};

}  // namespace swiss::uitest
