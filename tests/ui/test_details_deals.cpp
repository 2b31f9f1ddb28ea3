// "Import Deal" on the event details screen offscreen: the hand-record window opens over the
// details, a chosen PBN file is copied into the hand-record folder and OK attaches it to the
// session's components and saves.
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "app/startup.h"
#include "publish/deals.h"
#include "publish/xml_layout.h"
#include "store/lifecycle.h"
#include "ui/frm_deals.h"
#include "ui/frm_details.h"
#include "ui/qt_ui.h"
#include "ui/shell.h"
#include "shell_test.h"
#include "view_helpers.h"

using namespace swiss;

class DetailsDealsTest : public uitest::ShellTest {
  Q_OBJECT

  int slot_ = 0;

  // Finds the hand-record window by object name among the visible top-level widgets. It returns
  // null once the window has closed, which is how the tests check that OK and Cancel dismiss it.
  static QDialog* DealsWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "frmDeals" && w->isVisible()) return qobject_cast<QDialog*>(w);
    }
    return nullptr;
  }

  // The screen the shell is showing, cast to the details view; null if another screen is current.
  FrmDetails* Details() { return qobject_cast<FrmDetails*>(shell_->current()); }

 private slots:
  void init() {
    // The true flag also points SWISSTEAMS_CONFIG into the temporary folder, for code that opens
    // the settings file by itself.
    QVERIFY(StartShell(DateTime{2026, 10, 17, 19, 30, 0}, true));
    // MakeAutumnEvent returns 0 if the event could not be created, saved or reloaded.
    slot_ = MakeAutumnEvent();
    QVERIFY(slot_ != 0);
    QVERIFY(shell_->Show(ScreenId::kEventDetails));
    shell_->current()->show();
  }

  void cleanup() {
    StopShell();
    // Only the first unexpected prompt met by the scripted UI is reported, but any such prompt
    // fails the test.
    const std::string unexpected = ui_->unexpected().empty() ? "" : ui_->unexpected().front();
    QVERIFY2(unexpected.empty(), unexpected.c_str());
    // The shell is dropped only after StopShell has unloaded the windows and flushed their
    // deferred deletes.
    DropShell();
  }

  void ImportDealAttachesTheFile() {
    DealTable deals;
    deals.first = 1;
    deals.last = 2;
    deals.boards[1] = ShuffledDeal(1);
    deals.boards[2] = ShuffledDeal(2);
    const std::string source = (dir_->path() + "/Club Night.pbn").toStdString();
    // The source file sits in the temporary folder, outside the hand-record folder, so the import
    // has to copy it across.
    WriteTextFile(source, DealsToPBN(deals));

    Details()->findChild<QPushButton*>("cmdImportDeal")->click();
    QDialog* window = DealsWindow();
    QVERIFY(window);
    auto* deals_view = window->findChild<FrmDeals*>();
    // The list has a single row before the import. The imported file's name then appears in that
    // row's second column.
    QCOMPARE(deals_view->list()->topLevelItemCount(), 1);
    // The queued input answers the file-name prompt raised by the import button.
    ui_->QueueInput(source);
    deals_view->findChild<QPushButton*>("cmdImportDeal")->click();
    QCOMPARE(deals_view->list()->topLevelItem(0)->text(1), QString("Club Night.pbn"));
    uitest::Shot(window, "frm_deals_over_details");
    deals_view->findChild<QPushButton*>("cmdOK")->click();
    // OK must close the window and leave the details screen loaded beneath it.
    QVERIFY(!DealsWindow());
    QVERIFY(FormLoaded("frmEventDetails"));

    QVERIFY(std::filesystem::exists(DealsFolder(*ws_) + "Club Night.pbn"));
    // Reloading from the saved files shows the attachment reached disk, not just the event in
    // memory.
    QVERIFY(LoadNewEvent(*ws_, slot_));
    QCOMPARE(QString::fromStdString(ws_->Current().HandRecordFile.Get()),
             QString("Club Night.pbn"));
  }

  void WrongFileTypeIsRefused() {
    Details()->findChild<QPushButton*>("cmdImportDeal")->click();
    auto* deals_view = DealsWindow()->findChild<FrmDeals*>();
    // The .txt file is never created; the name alone is enough to be refused by its extension.
    ui_->QueueInput((dir_->path() + "/deals.txt").toStdString());
    deals_view->findChild<QPushButton*>("cmdImportDeal")->click();
    QCOMPARE(QString::fromStdString(ui_->messages().back()),
             QString("Filename must have file type .pbn, .dlm, .dup or .bri"));
    // Cancel must close the window too.
    deals_view->findChild<QPushButton*>("cmdCancel")->click();
    QVERIFY(!DealsWindow());
  }
};

QTEST_MAIN(DetailsDealsTest)
#include "test_details_deals.moc"
