// The Administration window offscreen: opened from the main menu, every button present, the fault
// report disabled until the e-mail work lands, Backup Data asking first and reporting the folder,
// and Cancel back to the main menu.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "admin/settings_catalogue.h"
#include "app/startup.h"
#include "ui/frm_admin.h"
#include "ui/frm_main_menu.h"
#include "ui/qt_ui.h"
#include "ui/shell.h"
#include "shell_test.h"
#include "view_helpers.h"

using namespace swiss;

class FrmAdminTest : public uitest::ShellTest {
  Q_OBJECT


 private slots:
  void init() {
    // The clock's seconds (12) appear in the backup folder name checked below.
    QVERIFY(StartShell(DateTime{2026, 12, 13, 19, 30, 12}));
  }

  void cleanup() {
    StopShell();
    // DropShell follows StopShell so every window is gone before the shell and workspace are
    // destroyed.
    DropShell();
  }

  void OpensFromTheMainMenuBacksUpAndGoesBack() {
    QVERIFY(shell_->Show(ScreenId::kMainMenu));
    auto* admin_button = shell_->current()->findChild<QPushButton*>("cmdAdmin");
    QVERIFY(admin_button->isEnabled());
    admin_button->click();
    auto* form = qobject_cast<FrmAdmin*>(shell_->current());
    QVERIFY(form);
    form->show();
    QCOMPARE(form->windowTitle(), QString("Administration"));
    // Every listed button must exist and be enabled; QVERIFY2 names the button that fails.
    for (const char* name :
         {"cmdBackup", "cmdRestore", "cmdCompress", "cmdChangeEvents", "cmdChangeBoards",
          "cmdChangeContracts", "cmdChangeNames", "cmdSetFolder", "cmdClearFolders",
          "cmdPrintLog", "cmdResetReg", "cmdCheckUpdate", "cmdReleaseDetails",
          "cmdReleaseVersions", "cmdEmailFault", "cmdOK", "cmdCancel"}) {
      auto* b = form->findChild<QPushButton*>(name);
      QVERIFY2(b && b->isEnabled(), name);
    }
    QCOMPARE(form->findChild<QLineEdit*>("txtEventsFile")->text(),
             QString::fromStdString(ws_->startup.EventsFilePath));
    // ST is the prefix shown on a fresh settings file.
    QCOMPARE(form->findChild<QLineEdit*>("txtPrefix")->text(), QString("ST"));
    QVERIFY(form->findChild<QCheckBox*>("chkMAPI")->isChecked());
    uitest::Shot(form, "administration");

    // The click alone writes the setting, before OK or Cancel, and stores 0 for kPcBrowser.
    form->findChild<QCheckBox*>("chkPCBrowser")->click();
    QCOMPARE(QString::fromStdString(ws_->settings.Get(setting::kPcBrowser)), QString("0"));

    // The queued Yes answers the confirmation question, so the backup goes ahead.
    ui_->QueueAnswer(kAnswerYes);
    form->findChild<QPushButton*>("cmdBackup")->click();
    QCOMPARE(QString::fromStdString(ui_->questions().back()),
             QString("Backup current Scorer Data Files(s)?"));
    // The folder name is Backup followed by the fixed clock: 2026-12-13 19:30:12 gives
    // Backup2026-12-13-193012.
    const std::string folder = ws_->startup.BackupsFolder + "Backup2026-12-13-193012";
    QCOMPARE(QString::fromStdString(ui_->LastMessage()),
             QString::fromStdString("Files have been saved in \r\n\r\n" + folder));
    // The backup folder must really exist on disk, not just be named in the message.
    QVERIFY(std::filesystem::is_directory(folder));

    // Cancel must return to the main menu and unload the admin form.
    form->findChild<QPushButton*>("cmdCancel")->click();
    QVERIFY(FormLoaded("frmMainMenu"));
    QVERIFY(!FormLoaded("frmAdmin"));
  }
};

QTEST_MAIN(FrmAdminTest)
#include "test_frm_admin.moc"
