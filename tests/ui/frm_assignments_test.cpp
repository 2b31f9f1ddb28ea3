#include "ui/frm_assignments.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "../movement/draw_event_builder.h"
#include "app/scripted_ui.h"
#include "ui/grid_editing.h"

// The assignments view shows its model: status, draw button, the round's grid, the team lists.
// With SWISSTEAMS_SCREENSHOT_DIR set it also saves a picture of itself there.
class FrmAssignmentsTest : public QObject {
  Q_OBJECT
 private slots:
  void ShowsTheDrawnRound() {
    swiss::ScriptedUi ui;
    swiss::SettingsStore settings = swiss::SettingsStore::InMemory();
    swiss::FixedClock clock(swiss::DateTime{2026, 1, 1, 0, 0, 0});
    swiss::Workspace ws(ui, settings, clock);
    swiss::testing::BuildDrawEvent(ws, {.tables = {4, 4}});
    swiss::testing::FixedRanking ranking;
    QVERIFY(swiss::DrawRound(ws, ranking, 1, swiss::DrawOptions{}, false));
    swiss::AssignmentsScreen model(ws, ranking);
    swiss::FrmAssignments view(model);
    view.resize(1000, 640);
    QCOMPARE(view.objectName(), QString("frmAssignments"));
    QCOMPARE(view.findChild<QPushButton*>("cmdDraw")->text(), QString("Do Round 1 Draw"));
    QCOMPARE(view.findChild<QLabel*>("lblStatus")->text(),
             QString("Round 1 Assigned over all Sections"));
    QCOMPARE(view.findChild<QComboBox*>("cboInRound")->currentText(), QString("Round 1"));
    swiss::GridEditView* grid = view.assigns();
    auto text = [grid](int r, int c) { return grid->model()->index(r, c).data().toString(); };
    QCOMPARE(grid->objectName(), QString("msgAssigns"));
    QCOMPARE(grid->model()->rowCount(), 10);
    QCOMPARE(text(0, 0), QString("Asec/Bsec 1"));
    QCOMPARE(text(5, 1), QString("9"));

    // A clicked cell takes the typing; Enter stores it in the model and moves down.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex ew = grid->model()->index(2, 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(ew).center());
    QCOMPARE(grid->currentIndex(), ew);
    QTest::keyClicks(grid, "1");
    QVERIFY(grid->editor());
    QCOMPARE(grid->editor()->geometry(), grid->visualRect(ew));
    QTest::keyClicks(grid->editor(), "2");
    QTest::keyClick(grid->editor(), Qt::Key_Return);
    QCOMPARE(model.msgAssigns[2].ew, std::string("12"));
    QCOMPARE(text(2, 2), QString("12"));
    QCOMPARE(grid->currentIndex(), grid->model()->index(3, 2));
    // A click on the label column lands on the NS cell of that table.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(4, 0)).center());
    QCOMPARE(grid->currentIndex(), grid->model()->index(4, 1));
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(model.msgAssigns[4].ns, std::string());
    if (const char* dir = std::getenv("SWISSTEAMS_SCREENSHOT_DIR")) {
      view.grab().save(QString(dir) + "/frm_assignments.png");
    }
  }
};

QTEST_MAIN(FrmAssignmentsTest)
#include "frm_assignments_test.moc"
