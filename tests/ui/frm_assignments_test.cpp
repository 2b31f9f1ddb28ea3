#include "ui/frm_assignments.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "../movement/draw_event_builder.h"
#include "app/scripted_ui.h"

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
    auto* grid = view.findChild<QTableWidget*>("msgAssigns");
    QCOMPARE(grid->rowCount(), 10);
    QCOMPARE(grid->item(0, 0)->text(), QString("Asec/Bsec 1"));
    QCOMPARE(grid->item(5, 1)->text(), QString("9"));
    if (const char* dir = std::getenv("SWISSTEAMS_SCREENSHOT_DIR")) {
      view.grab().save(QString(dir) + "/frm_assignments.png");
    }
  }
};

QTEST_MAIN(FrmAssignmentsTest)
#include "frm_assignments_test.moc"
