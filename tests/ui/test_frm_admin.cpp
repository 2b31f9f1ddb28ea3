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
#include "view_helpers.h"

using namespace swiss;

class FrmAdminTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QtUi> ui_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<FixedClock> clock_;
  std::unique_ptr<Workspace> ws_;
  std::unique_ptr<Shell> shell_;

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    ui_ = std::make_unique<QtUi>();
    ui_->SetScripted(true);
    settings_ = std::make_unique<SettingsStore>((dir_->path() + "/settings.ini").toStdString());
    clock_ = std::make_unique<FixedClock>(DateTime{2026, 12, 13, 19, 30, 12});
    ws_ = std::make_unique<Workspace>(*ui_, *settings_, *clock_);
    shell_ = std::make_unique<Shell>(*ws_);
    StartupOptions options;
    options.data_folder = (dir_->path() + "/data").toStdString();
    QVERIFY(CommonInitialise(*ws_, options));
  }

  void cleanup() {
    UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell_.reset();
    ws_.reset();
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
    for (const char* name :
         {"cmdBackup", "cmdRestore", "cmdCompress", "cmdChangeEvents", "cmdChangeBoards",
          "cmdChangeContracts", "cmdChangeNames", "cmdSetFolder", "cmdClearFolders",
          "cmdPrintLog", "cmdResetReg", "cmdCheckUpdate", "cmdReleaseDetails",
          "cmdReleaseVersions", "cmdOK", "cmdCancel"}) {
      auto* b = form->findChild<QPushButton*>(name);
      QVERIFY2(b && b->isEnabled(), name);
    }
    auto* fault = form->findChild<QPushButton*>("cmdEmailFault");
    QVERIFY(!fault->isEnabled());
    QVERIFY(!fault->toolTip().isEmpty());
    QCOMPARE(form->findChild<QLineEdit*>("txtEventsFile")->text(),
             QString::fromStdString(ws_->startup.EventsFilePath));
    QCOMPARE(form->findChild<QLineEdit*>("txtPrefix")->text(), QString("ST"));
    QVERIFY(form->findChild<QCheckBox*>("chkMAPI")->isChecked());
    uitest::Shot(form, "administration");

    form->findChild<QCheckBox*>("chkPCBrowser")->click();
    QCOMPARE(QString::fromStdString(ws_->settings.Get(setting::kPcBrowser)), QString("0"));

    ui_->QueueAnswer(kAnswerYes);
    form->findChild<QPushButton*>("cmdBackup")->click();
    QCOMPARE(QString::fromStdString(ui_->questions().back()),
             QString("Backup current Scorer Data Files(s)?"));
    const std::string folder = ws_->startup.BackupsFolder + "Backup2026-12-13-193012";
    QCOMPARE(QString::fromStdString(ui_->LastMessage()),
             QString::fromStdString("Files have been saved in \r\n\r\n" + folder));
    QVERIFY(std::filesystem::is_directory(folder));

    form->findChild<QPushButton*>("cmdCancel")->click();
    QVERIFY(FormLoaded("frmMainMenu"));
    QVERIFY(!FormLoaded("frmAdmin"));
  }
};

QTEST_MAIN(FrmAdminTest)
#include "test_frm_admin.moc"
