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
#include "view_helpers.h"

using namespace swiss;

class DetailsDealsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QtUi> ui_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<FixedClock> clock_;
  std::unique_ptr<Workspace> ws_;
  std::unique_ptr<Shell> shell_;
  int slot_ = 0;

  static QDialog* DealsWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "frmDeals" && w->isVisible()) return qobject_cast<QDialog*>(w);
    }
    return nullptr;
  }

  FrmDetails* Details() { return qobject_cast<FrmDetails*>(shell_->current()); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    qputenv("SWISSTEAMS_CONFIG", (dir_->path() + "/env-settings.ini").toUtf8());
    ui_ = std::make_unique<QtUi>();
    ui_->SetScripted(true);
    settings_ = std::make_unique<SettingsStore>((dir_->path() + "/settings.ini").toStdString());
    clock_ = std::make_unique<FixedClock>(DateTime{2026, 10, 17, 19, 30, 0});
    ws_ = std::make_unique<Workspace>(*ui_, *settings_, *clock_);
    shell_ = std::make_unique<Shell>(*ws_);
    StartupOptions options;
    options.data_folder = (dir_->path() + "/data").toStdString();
    QVERIFY(CommonInitialise(*ws_, options));
    QVERIFY(CreateEvent(*ws_));
    slot_ = ws_->CurrentEvent;
    EventRecord& ev = ws_->Current();
    ev.EventName = "Autumn Swiss Teams";
    ev.EventDate = "17/10/2026";
    ev.EventKind = kKindComponent;
    ev.SectionName = "A";
    ev.TeamSlots = 12;
    ev.RoundCount = 7;
    ev.BoardSet = 4;
    QVERIFY(BackupEvent(*ws_, slot_));
    QVERIFY(LoadNewEvent(*ws_, slot_));
    QVERIFY(shell_->Show(ScreenId::kEventDetails));
    shell_->current()->show();
  }

  void cleanup() {
    UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::string unexpected = ui_->unexpected().empty() ? "" : ui_->unexpected().front();
    QVERIFY2(unexpected.empty(), unexpected.c_str());
    shell_.reset();
    ws_.reset();
  }

  void ImportDealAttachesTheFile() {
    DealTable deals;
    deals.first = 1;
    deals.last = 2;
    deals.boards[1] = ShuffledDeal(1);
    deals.boards[2] = ShuffledDeal(2);
    const std::string source = (dir_->path() + "/Club Night.pbn").toStdString();
    WriteTextFile(source, DealsToPBN(deals));

    Details()->findChild<QPushButton*>("cmdImportDeal")->click();
    QDialog* window = DealsWindow();
    QVERIFY(window);
    auto* deals_view = window->findChild<FrmDeals*>();
    QCOMPARE(deals_view->list()->topLevelItemCount(), 1);
    ui_->QueueInput(source);
    deals_view->findChild<QPushButton*>("cmdImportDeal")->click();
    QCOMPARE(deals_view->list()->topLevelItem(0)->text(1), QString("Club Night.pbn"));
    uitest::Shot(window, "frm_deals_over_details");
    deals_view->findChild<QPushButton*>("cmdOK")->click();
    QVERIFY(!DealsWindow());
    QVERIFY(FormLoaded("frmEventDetails"));

    QVERIFY(std::filesystem::exists(DealsFolder(*ws_) + "Club Night.pbn"));
    QVERIFY(LoadNewEvent(*ws_, slot_));
    QCOMPARE(QString::fromStdString(ws_->Current().HandRecordFile.Get()),
             QString("Club Night.pbn"));
  }

  void WrongFileTypeIsRefused() {
    Details()->findChild<QPushButton*>("cmdImportDeal")->click();
    auto* deals_view = DealsWindow()->findChild<FrmDeals*>();
    ui_->QueueInput((dir_->path() + "/deals.txt").toStdString());
    deals_view->findChild<QPushButton*>("cmdImportDeal")->click();
    QCOMPARE(QString::fromStdString(ui_->messages().back()),
             QString("Filename must have file type .pbn, .dlm, .dup or .bri"));
    deals_view->findChild<QPushButton*>("cmdCancel")->click();
    QVERIFY(!DealsWindow());
  }
};

QTEST_MAIN(DetailsDealsTest)
#include "test_details_deals.moc"
