// "Set Prizes" on the event details screen offscreen: the prizes window opens over the details,
// OK stores and saves the prize list, and both OK and Cancel come back to the details.
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/startup.h"
#include "store/lifecycle.h"
#include "ui/frm_details.h"
#include "ui/frm_prizes.h"
#include "ui/qt_ui.h"
#include "ui/shell.h"
#include "shell_test.h"
#include "view_helpers.h"

using namespace swiss;

class DetailsPrizesTest : public uitest::ShellTest {
  Q_OBJECT

  int slot_ = 0;

  // The prizes window over the details, once "Set Prizes" was clicked.
  static QDialog* PrizesWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // Matching on visibility as well as name means a window that is closed but not yet deleted
      // does not count.
      if (w->objectName() == "frmPrizes" && w->isVisible()) return qobject_cast<QDialog*>(w);
    }
    return nullptr;
  }

  // Null whenever the shell's current screen is not the details view.
  FrmDetails* Details() { return qobject_cast<FrmDetails*>(shell_->current()); }

 private slots:
  void init() {
    // As with the deals test, the true flag keeps any self-opened settings file inside the
    // temporary folder.
    QVERIFY(StartShell(DateTime{2026, 10, 17, 19, 30, 0}, true));
    slot_ = MakeAutumnEvent();
    QVERIFY(slot_ != 0);
    QVERIFY(shell_->Show(ScreenId::kEventDetails));
    shell_->current()->show();
  }

  void cleanup() {
    StopShell();
    // Any prompt the scripted UI did not expect fails the test, and the first one is shown.
    const std::string unexpected = ui_->unexpected().empty() ? "" : ui_->unexpected().front();
    QVERIFY2(unexpected.empty(), unexpected.c_str());
    DropShell();
  }

  void SetPrizesOpensThePrizesAndOkStoresThem() {
    FrmDetails* details = Details();
    QVERIFY(details);
    auto* set_prizes = details->findChild<QPushButton*>("cmdSetPrizes");
    QVERIFY(set_prizes->isEnabled());
    set_prizes->click();
    QDialog* window = PrizesWindow();
    QVERIFY(window);
    // Either modal flag counts: application modality or any window-level modality.
    QVERIFY(window->isModal() || window->windowModality() != Qt::NonModal);
    auto* prizes = window->findChild<FrmPrizes*>();
    QTableWidget* grid = prizes->grid();
    // Each cell is clicked before typing so the keys reach that cell. The letters typed in lower
    // case are later read back as upper-case categories.
    uitest::ClickCell(grid, 0, 0);
    QTest::keyClicks(grid, "v");
    uitest::ClickCell(grid, 0, 1);
    QTest::keyClicks(grid, "2");
    uitest::ClickCell(grid, 1, 0);
    QTest::keyClicks(grid, "p");
    uitest::ClickCell(grid, 1, 1);
    QTest::keyClicks(grid, "3");
    uitest::Shot(window, "frm_prizes_over_details");
    prizes->findChild<QPushButton*>("cmdOK")->click();
    QVERIFY(!PrizesWindow());
    QVERIFY(FormLoaded("frmEventDetails"));
    // The same details view is still current, not a new one built on return.
    QCOMPARE(Details(), details);

    // Stored "P" first and saved to the files.
    QVERIFY(LoadNewEvent(*ws_, slot_));
    const EventRecord& ev = ws_->Current();
    QCOMPARE(QString::fromStdString(ev.Prizes(1).PrizeCategory.Get()), QString("P"));
    // int{} widens the stored place counts so QCOMPARE compares plain ints.
    QCOMPARE(int{ev.Prizes(1).Places}, 3);
    QCOMPARE(QString::fromStdString(ev.Prizes(2).PrizeCategory.Get()), QString("V"));
    QCOMPARE(int{ev.Prizes(2).Places}, 2);
  }

  // Checks the event in memory directly, since nothing is reloaded after Cancel.
  void CancelComesBackWithoutStoring() {
    Details()->findChild<QPushButton*>("cmdSetPrizes")->click();
    QDialog* window = PrizesWindow();
    QVERIFY(window);
    auto* prizes = window->findChild<FrmPrizes*>();
    uitest::ClickCell(prizes->grid(), 0, 0);
    // The typed j must not reach prize slot 1 once the dialog is cancelled.
    QTest::keyClicks(prizes->grid(), "j");
    prizes->findChild<QPushButton*>("cmdCancel")->click();
    QVERIFY(!PrizesWindow());
    QVERIFY(FormLoaded("frmEventDetails"));
    // Blank means the cancelled edit never reached the event.
    QVERIFY(ws_->Current().Prizes(1).PrizeCategory.Blank());
  }
};

QTEST_MAIN(DetailsPrizesTest)
#include "test_details_prizes.moc"
