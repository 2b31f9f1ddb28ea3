// The scorer session window and its options dialog offscreen: they build from their models, the
// buttons of unbuilt functions are disabled with a tooltip, Create Database starts the timers, and
// results arriving show in the results list.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "../movement/draw_event_builder.h"
#include "app/scripted_ui.h"
#include "app/startup.h"
#include "movement/swiss_draw.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_db.h"
#include "ui/frm_bridgemate.h"
#include "view_helpers.h"

using namespace swiss;

// Builds its own workspace instead of using ShellTest, because the scorer windows are constructed
// directly from the workspace without the shell.
class FrmBridgemateTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  ScriptedUi ui_;
  std::unique_ptr<SettingsStore> settings_;
  FixedClock clock_{DateTime{2026, 12, 13, 19, 30, 0}};
  std::unique_ptr<Workspace> ws_;

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    settings_ = std::make_unique<SettingsStore>((dir_->path() + "/settings.ini").toStdString());
    ws_ = std::make_unique<Workspace>(ui_, *settings_, clock_);
    StartupOptions options;
    options.data_folder = (dir_->path() + "/data").toStdString();
    QVERIFY(CommonInitialise(*ws_, options));
    // A single-section event with three tables and three rounds. The date is set and round 1 drawn
    // before the windows read the assignments.
    testing::BuildDrawEvent(*ws_, {.tables = {3}, .rounds = {3}});
    ws_->Current().EventDate = "05/01/2024";
    testing::FixedRanking ranking;
    DrawOptions draw;
    QVERIFY(DrawRound(*ws_, ranking, 1, draw, true));
    // Stored through the settings store under RMT/Bridgemate before any window is built.
    settings_->Save("RMT", "Bridgemate", "BMFile", "/nowhere/scorer-control-ui-test");
  }

  void sessionWindowReceives() {
    FrmBridgemate w(*ws_);
    w.resize(1300, 700);
    auto* status = w.findChild<QLabel*>("lblStatus");
    QVERIFY(status);
    QCOMPARE(status->text(), QString("Inactive"));
    auto* create = w.findChild<QPushButton*>("cmdCreate");
    QVERIFY(create && create->isEnabled());
    // Launch stays disabled before Create Database has been clicked.
    QVERIFY(!w.findChild<QPushButton*>("cmdLaunch")->isEnabled());
    auto* scroll = w.findChild<QRadioButton*>("optScroll");
    // Buttons for unbuilt functions must be disabled and give a non-empty tooltip.
    QVERIFY(scroll && !scroll->isEnabled() && !scroll->toolTip().isEmpty());
    auto* upload = w.findChild<QPushButton*>("cmdTestUpload");
    QVERIFY(upload && !upload->isEnabled() && !upload->toolTip().isEmpty());

    // Create Database turns the status to Active and starts the results timer at 3000 ms.
    create->click();
    QCOMPARE(status->text(), QString("Active"));
    auto* timer = w.findChild<QTimer*>("tmrResults");
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 3000);

    // A result arrives and the next tick shows it.
    {
      // The component of the current event's first section, whose Assigns(2, 1, ...) values give
      // the NS and EW pair numbers for the row.
      const EventRecord& sec = ws_->image.Event(ws_->Current().SectionSlots(1));
      // Writes a row straight into the ReceivedData table of the scorer database, marked with
      // Processed false.
      ScorerDb db = ScorerDb::Open(ws_->Module<ScorerState>().ScorerDatabasePath);
      Recordset rs = db.OpenTable("ReceivedData");
      rs.AddNew();
      const std::pair<const char*, DbValue> values[] = {
          {"Section", 1}, {"Table", 2}, {"Round", 1}, {"Board", 3},
          {"PairNS", sec.Assigns(2, 1, 1)}, {"PairEW", sec.Assigns(2, 1, 2)},
          {"NS/EW", "S"}, {"Contract", "4 H"}, {"Result", "="}, {"Processed", false}};
      for (const auto& [c, v] : values) rs.Set(c, v);
      rs.Update();
    }
    // Calls the timer handler directly instead of waiting three seconds, then refreshes the view
    // from the model.
    w.model().tmrResults_Timer();
    w.ShowModel();
    auto* results = w.findChild<QTableWidget*>("lvwResults");
    QVERIFY(results);
    QCOMPARE(results->rowCount(), 1);
    // Expects one row with 2 in column 1, matching the Table value written above.
    QCOMPARE(uitest::Text(results, 0, 1), QString("2"));
    uitest::Shot(&w, "scorer_session");
  }

  void optionsDialogStores() {
    FrmBMSettings d(*ws_);
    QCOMPARE(d.windowTitle(), QString("Bridgemate Options"));
    auto* lead = d.findChild<QCheckBox*>("LeadCard");
    // LeadCard starts unchecked with this fresh settings file.
    QVERIFY(lead && !lead->isChecked());
    lead->click();
    uitest::Shot(&d, "scorer_options");
    d.findChild<QPushButton*>("cmdOK")->click();
    // Read back from the settings store: OK wrote "1" under ST/Settings/LeadCard.
    QCOMPARE(settings_->Get("ST", "Settings", "LeadCard", ""), std::string("1"));
  }
};

QTEST_MAIN(FrmBridgemateTest)
#include "test_frm_bridgemate.moc"
