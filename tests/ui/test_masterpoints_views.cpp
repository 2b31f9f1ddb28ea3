// The masterpoint windows offscreen: "Masterpoints" on the event details opens the MP Scale
// window over it and OK stores the scale; the main menu's Electronic Masterpoints screen builds,
// lists the events and goes back to the main menu.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "app/startup.h"
#include "store/lifecycle.h"
#include "ui/frm_details.h"
#include "ui/frm_masterpoints.h"
#include "ui/frm_mp_scale.h"
#include "ui/qt_ui.h"
#include "ui/shell.h"
#include "shell_test.h"
#include "view_helpers.h"

using namespace swiss;

// ShellTest supplies shell_ and ws_; init and cleanup run around every slot, so each test gets a
// fresh shell and a fresh event.
class MasterpointsViewsTest : public uitest::ShellTest {
  Q_OBJECT

  int slot_ = 0;

  // Only visible top-level windows match, so this returns null once the window with that name has
  // closed.
  static QWidget* Visible(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
  }

 private slots:
  void init() {
    // The fixed date becomes the event date that the Electronic Masterpoints list shows as
    // 20261017.
    QVERIFY(StartShell(DateTime{2026, 10, 17, 19, 30, 0}, true));
    slot_ = MakeAutumnEvent();
    // A slot of 0 means the event was not made.
    QVERIFY(slot_ != 0);
  }

  void cleanup() {
    // The shell is stopped before it is dropped.
    StopShell();
    DropShell();
  }

  void ScaleWindowOpensFromTheDetailsAndStores() {
    QVERIFY(shell_->Show(ScreenId::kEventDetails));
    shell_->current()->show();
    // The button opens the MP Scale window as a separate top-level window, so it is found by name
    // rather than as a child of the details screen.
    shell_->current()->findChild<QPushButton*>("cmdMasterpoints")->click();
    QWidget* window = Visible("frmMPScale");
    QVERIFY(window);
    auto* scale = window->findChild<FrmMPScale*>();
    QVERIFY(scale);
    QCOMPARE(scale->windowTitle(), QString("MP Scale"));
    auto* code = window->findChild<QComboBox*>("cboMPScale");
    // findText needs the exact entry text; if it differs, it returns -1 and the selection is
    // cleared.
    code->setCurrentIndex(code->findText("SP  Special Scale (ref SP/HR Scale Tab)"));
    auto* sp = window->findChild<QTableWidget*>("msgSP");
    sp->item(0, 0)->setText("3");
    sp->item(0, 1)->setText("2");
    sp->item(0, 2)->setText("0.5");
    window->findChild<QTableWidget*>("msgAwards")->item(0, 0)->setText("4");
    uitest::Shot(window, "mp_scale");
    window->findChild<QPushButton*>("cmdOK")->click();
    // QTRY_VERIFY polls, so the check still passes if the window closes through the event loop
    // rather than at once.
    QTRY_VERIFY(!Visible("frmMPScale"));
    // The event is loaded again from its slot, so the checks below see what OK stored rather than
    // what is held in memory.
    QVERIFY(LoadNewEvent(*ws_, slot_));
    QCOMPARE(QString::fromStdString(ws_->Current().MPScaleCode.Get()), QString("SP"));
    // The first SP row's "3" reads back as SPScale(1).LowPlace.
    QCOMPARE(ws_->Current().SPScale(1).LowPlace, int16_t{3});
    QCOMPARE(ws_->Current().MatchWonLocalAward, int16_t{4});
  }

  void ElectronicMasterpointsListsTheEvents() {
    QVERIFY(shell_->Show(ScreenId::kMasterpoints));
    auto* screen = qobject_cast<FrmMasterpoints*>(shell_->current());
    QVERIFY(screen);
    screen->show();
    auto* events = screen->findChild<QTreeWidget*>("lvwEvents");
    QCOMPARE(events->topLevelItemCount(), 1);
    QCOMPARE(events->topLevelItem(0)->text(2), QString("Autumn Swiss Teams"));
    QCOMPARE(events->topLevelItem(0)->text(5), QString("20261017"));
    QVERIFY(!screen->findChild<QPushButton*>("cmdAddToDCFile")->isEnabled());
    screen->findChild<QLineEdit*>("txtClubName")->setText("Demo Club");
    uitest::Shot(screen, "electronic_masterpoints");
    // Return writes the club name into the settings under MasterPoints / ClubName for the data
    // folder.
    screen->findChild<QPushButton*>("cmdReturn")->click();
    QCOMPARE(QString::fromStdString(ws_->settings.Get(ws_->startup.DataFolder, "MasterPoints",
                                                      "ClubName")),
             QString("Demo Club"));
  }
};

QTEST_MAIN(MasterpointsViewsTest)
#include "test_masterpoints_views.moc"
